/*
 * Each frame first takes the game state from GameplayManager, and only in Idle turns joystick
 * input into walking and publishes zone changes on the event bus. The hull, the character's bob
 * and the labels are then eased towards targets derived from that state. A scripted walk suspends
 * everything in the frame update but the hull until its tween ends. OnFirstFrame records the rest
 * scale, height and label positions that the later animations return to.
 */
#include "Game/Gameplay/CoreLoop/BoatController.h"

#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/EventBus/EventBus.h"

namespace {
constexpr float JOYSTICK_DEAD_ZONE = 0.01f;
// The rates are multiplied by the frame time to give the share of the gap closed in a frame: at 60
// frames a second, 10 closes about a sixth.
constexpr float CHARACTER_BOB_RATE = 10;
constexpr float LABEL_FADE_RATE = 5;
constexpr float ACTIVE_LABEL_SCALE = 1.2f;
} // namespace

void BoatController::OnCreate() {
    Scene::ClaimInstance(Instance, *this);
}

void BoatController::OnFirstFrame() {
    _initialCharScale = _character->Scale();
    _initialCharLocalY = _character->LocalPosition().y;
    UpdateTiltTarget();
    // The hull starts at its target tilt, so it does not swing into place on the first frame.
    _currentRotZ = _targetBaseTilt;
    _boatTransform->SetRotation(_currentRotZ);

    const auto prepare = [this](InteractionZoneType zone, Object& label) {
        const Ref<SpriteRenderer> picture = label.FindInChildren<SpriteRenderer>();
        picture->color.a = _inactiveAlpha;
        return ZoneLabel{zone, label, picture, label.LocalPosition()};
    };
    _labels = {prepare(InteractionZoneType::Fishing, *_labelFishing),
               prepare(InteractionZoneType::Cooking, *_labelCooking),
               prepare(InteractionZoneType::Trading, *_labelFeeding)};
    // The intro hides the labels by walking through _labels, so the array must be filled before
    // this call.
    PlayIntroAnimation();
}

void BoatController::OnFrame() {
    // The game state is not followed here either, so a change during a scripted walk is noticed on
    // the first frame after it.
    if (_isCutsceneMode) {
        UpdateHull();
        return;
    }
    FollowGameState();
    if (_shouldSimulatePhysics) {
        Walk();
        CheckZone(/*force=*/false);
    } else {
        StopStepping();
    }
    UpdateHull();
    BobCharacter();
    UpdateLabels();
}

void BoatController::OnLateFrame() {
    // Copied late in the frame, after Walk has moved the character, so that the overhead does not
    // trail a frame behind.
    _overhead->SetLocalX(GetCharacterLocalX());
}

void BoatController::OnDisable() {
    _charMoveSeq.Stop();
}

void BoatController::PlayIntroAnimation() {
    _shouldSimulatePhysics = false;
    ForceHideLabels();
    Host().SetPosition({_offScreenStartX, Host().Position().y});
    Tween::X(*this, _introWaitPosX, _animDurationToA).OnComplete(*this, [this] { _shouldSimulatePhysics = true; });
}

void BoatController::MoveToGameplayPosition() {
    _shouldSimulatePhysics = false;
    // An ad can cut the loading short while the boat is still sailing in.
    Tween::StopAll(Host());
    Tween::X(*this, _gameplayPosX, _animDurationToB, Ease::InOutSine).OnComplete(*this, [this] {
        _shouldSimulatePhysics = true;
        // A new player's labels stay hidden after the intro until RestoreLabels or ForceShowLabel
        // is called.
        if (!Player().isNewPlayer)
            RestoreLabels();
    });
}

void BoatController::ForceResetPhysics() {
    _shouldSimulatePhysics = false;
    _currentRotZ = 0;
    // The target is cleared along with the current angle; otherwise UpdateHull would ease the hull
    // back to the old tilt once simulation resumes.
    _targetBaseTilt = 0;
    _boatTransform->SetRotation(0);
    SquashToStop();
}

float BoatController::GetCharacterLocalX() const {
    return _character->LocalPosition().x;
}

void BoatController::LockZone(InteractionZoneType type) {
    _lockedZones.insert(type);
    // Forced, so an event goes out even if the zone stays the same. Locking the zone the character
    // stands in publishes None at once, and unlocking it publishes the zone again.
    CheckZone(/*force=*/true);
}

void BoatController::UnlockZone(InteractionZoneType type) {
    _lockedZones.erase(type);
    CheckZone(/*force=*/true);
}

void BoatController::UnlockAllZones() {
    _lockedZones.clear();
    CheckZone(/*force=*/true);
}

void BoatController::ForceHideLabels() {
    for (const ZoneLabel& label : _labels)
        label.object->SetActive(false);
}

void BoatController::RestoreLabels() {
    for (const ZoneLabel& label : _labels)
        label.object->SetActive(true);
}

void BoatController::ForceShowLabel(InteractionZoneType type) {
    for (const ZoneLabel& label : _labels)
        if (label.zone == type)
            label.object->SetActive(true);
}

void BoatController::ScriptMoveCharacterTo(float targetX, Action onComplete) {
    _isCutsceneMode = true;
    // A positive x scale faces left here, so a walk from 0 to 3 sets a negative one. This must
    // come before SquashToWalk, which reads the sign through RestScaleX.
    const float facing = targetX > GetCharacterLocalX() ? -1 : 1;
    _character->SetScale({facing * std::abs(_initialCharScale.x), _character->Scale().y});
    _charRenderer->flipX = false;
    SquashToWalk();
    Tween::LocalX(_character, targetX, 2, Ease::InOutQuad)
        .OnComplete(*this, [this, onComplete = std::move(onComplete)] {
            SquashToStop();
            // Cleared before the callback, so that a callback which starts another scripted walk
            // keeps the mode it has set.
            _isCutsceneMode = false;
            if (onComplete)
                onComplete();
        });
}

void BoatController::MoveCharacterToPosition(float targetX) {
    // If the joystick is still held, the next Walk sees a fresh start and plays the walking
    // animation again.
    _isMoving = false;
    SquashToStop();
    Tween::LocalX(_character, targetX, 0.5f);
}

void BoatController::PlayAlertAnim(Action action) {
    Tween::Delay(*this, 0.2f, [] { SoundController::PlaySound(SoundType::Character_Hmm); });
    _charAlertIcon->SetActive(true).SetScale(0).SetRotation(-30);
    Sequence(*this)
        .Then(Tween::Scale(_charAlertIcon, 1.1f, 0.2f, Ease::OutBack))
        .With(Tween::Rotation(_charAlertIcon, 0, 0.3f, Ease::OutBack))
        .Then(Tween::ShakeRotation(_charAlertIcon, 20, 0.5f))
        .Wait(1)
        .Then(Tween::Scale(_charAlertIcon, 0.0f, 0.2f))
        .OnComplete(*this, [this, action = std::move(action)] {
            _charAlertIcon->SetActive(false);
            if (action)
                action();
        });
    // The second yoyo cycle brings the height back to where it began.
    Tween::ScaleY(_character, 0.9f, 0.1f).Cycles(2, Cycle::Yoyo);
}

void BoatController::ResetCharacter() {
    _charRenderer->flipX = true;
    _character->SetScale(1);
}

void BoatController::FollowGameState() {
    // Without a manager the state counts as Idle, so the character can still walk.
    const GameState state = GameplayManager::Instance ? GameplayManager::Instance->CurrentState() : GameState::Idle;
    _shouldSimulatePhysics = state == GameState::Idle;
    // The zone is not checked in other states, so it is published afresh on the return to Idle,
    // even if unchanged. The old state must be compared before it is overwritten below.
    if (_shouldSimulatePhysics && _lastKnownState != GameState::Idle)
        CheckZone(/*force=*/true);
    _lastKnownState = state;
}

void BoatController::Walk() {
    const float direction = Gameplay_Screen::Instance ? Gameplay_Screen::Instance->UIInputDirection() : 0;
    const bool walks = std::abs(direction) > JOYSTICK_DEAD_ZONE;
    // The squashes run only when walking starts or ends; while the stick is held, the sequence is
    // left to finish.
    if (walks && !_isMoving)
        SquashToWalk();
    else if (!walks && _isMoving)
        SquashToStop();
    _isMoving = walks;
    if (!walks)
        return;

    _charRenderer->flipX = direction > 0;
    // Facing is given by flipX here, so the mirroring that a scripted walk leaves in the scale is
    // removed; the two together would cancel out.
    _character->SetScale(glm::abs(_character->Scale()));
    // At full input, speed 3 and 60 frames a second this is a step of 0.05, clamped to the
    // walkable deck.
    const float x = GetCharacterLocalX() + direction * _moveSpeed * Time::Delta();
    _character->SetLocalX(std::clamp(x, _minWalkX, _maxWalkX));
    UpdateTiltTarget();
}

void BoatController::CheckZone(bool force) {
    // The first match wins where zones overlap, and the lock is tested afterwards. A locked zone
    // therefore also hides a later one that covers the same spot.
    const auto zone = std::ranges::find_if(_zones, [x = GetCharacterLocalX()](const InteractionZone& candidate) {
        return x >= candidate.minLocalX && x <= candidate.maxLocalX;
    });
    const bool isOpen = zone != _zones.end() && !_lockedZones.contains(zone->type);
    const InteractionZoneType type = isOpen ? zone->type : InteractionZoneType::None;
    if (type == _currentZone && !force)
        return;
    // Stored before publishing, so that a listener calling CurrentZone already gets the new zone.
    _currentZone = type;
    EventBus::Publish(OnInteractZoneChangedEvent{type});
}

void BoatController::UpdateTiltTarget() {
    // The hull leans to the character's side: at x 5 with a factor of 1.2 the target is -6
    // degrees.
    _targetBaseTilt = -GetCharacterLocalX() * _tiltFactor;
}

void BoatController::UpdateHull() {
    // The waves rock the hull only while the character stands still; walking leaves just the tilt
    // from its weight.
    const float wave = _isMoving ? 0 : _waveAmplitude * static_cast<float>(std::sin(Time::Now() * _waveSpeed));
    const float target = _shouldSimulatePhysics ? _targetBaseTilt + wave : 0;
    _currentRotZ = LerpAngle(_currentRotZ, target, Time::Delta() * _smoothDampSpeed);
    _boatTransform->SetRotation(_currentRotZ);
}

void BoatController::BobCharacter() {
    const bool bobs = _shouldSimulatePhysics && !_isMoving;
    _charBobTimer = bobs ? _charBobTimer + Time::Delta() * _charBobSpeed : 0;
    // The absolute sine keeps the bob at or above the rest height. Resetting the timer makes the
    // target the rest height itself, and the easing below avoids a jump.
    const float target = _initialCharLocalY + _charBobAmount * std::abs(std::sin(_charBobTimer));
    _character->SetLocalY(Lerp(_character->LocalPosition().y, target, Time::Delta() * CHARACTER_BOB_RATE));
}

void BoatController::UpdateLabels() {
    _labelTimer += Time::Delta() * _labelBobSpeed;
    // One timer serves the labels, so they bob in step. The offset is added to the stored rest
    // position and thus never accumulates.
    const Vec2 bob{0, _labelBobAmount * std::sin(_labelTimer)};
    const float step = Time::Delta() * LABEL_FADE_RATE;
    for (const ZoneLabel& label : _labels) {
        const bool active = label.zone == _currentZone;
        SpriteRenderer& picture = *label.picture;
        label.object->SetLocalPosition(label.restPosition + bob);
        const float alpha = active ? _activeAlpha : _inactiveAlpha;
        // The close view of trading would put the labels behind the counters.
        picture.color.a = Lerp(picture.color.a, _lastKnownState == GameState::Trading ? 0 : alpha, step);
        picture.Host().SetScale(Lerp(picture.Host().Scale().x, active ? ACTIVE_LABEL_SCALE : 1.0f, step));
    }
}

float BoatController::RestScaleX() const {
    // Takes the size from the recorded scale and the facing from the current one: a rest width of
    // 1 and a current scale of -0.9 give -1.
    return std::copysign(_initialCharScale.x, _character->Scale().x);
}

void BoatController::SquashToWalk() {
    // The previous sequence must end first, or two would pull at the same scale. The width is
    // tweened as well, because a stopping squash may have been cut off while wide.
    _charMoveSeq.Stop();
    _charWalkingAudio->Play();
    _charAnimator->Play("walk");
    _charMoveSeq = Sequence(*this)
                       .Then(Tween::ScaleY(_character, _initialCharScale.y * _charSquashAmount, 0.1f))
                       .Then(Tween::ScaleY(_character, _initialCharScale.y, 0.1f))
                       .With(Tween::ScaleX(_character, RestScaleX(), 0.2f));
}

void BoatController::SquashToStop() {
    _charMoveSeq.Stop();
    StopStepping();
    // A short step ends in the middle of the walking squash, so the height is put right too.
    _charMoveSeq = Sequence(*this)
                       .Then(Tween::ScaleX(_character, RestScaleX() * 1.2f, 0.1f))
                       .With(Tween::ScaleY(_character, _initialCharScale.y, 0.1f))
                       .Then(Tween::ScaleX(_character, RestScaleX(), 0.1f));
}

void BoatController::StopStepping() {
    // OnFrame calls this on every frame outside Idle; without the check the idle animation would
    // be restarted each time.
    if (!_charWalkingAudio->IsPlaying())
        return;
    _charWalkingAudio->Stop();
    _charAnimator->Play("idle");
}
