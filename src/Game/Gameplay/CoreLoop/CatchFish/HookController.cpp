/*
 * Runs a cast of the hook from the drop to its return. StartFishing sets the damage and cable
 * length and puts the hook in the water. OnFrame then steers it, spends cable, moves the camera
 * and light, and publishes the share of line left. When the cable runs out or ForceRetract is
 * called, a tween takes over the movement until ArriveHome publishes the result. The flags
 * _isActive, _isRetracting and _isAtRest decide which of these phases may act.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/HookController.h"

#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Gameplay/CoreLoop/CatchFish/FishingLine.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/Items/UI_Joystick.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/Upgrades.h"
#include "Game/Utils/EventBus/EventBus.h"

namespace {

constexpr float DROP_DEPTH = 9.05f;
constexpr float STICK_DEAD_ZONE = 0.1f;
constexpr float RETRACT_CAMERA_SIZE = 4.5f;
// How far the camera's centre stays from the bounds: half of the diving view.
const Vec2 CAMERA_MARGIN{12.5f, 7};
// A faint haze: the light shows in the water without washing out what it lights.
constexpr float GLOW_AT_BOTTOM = 0.3f;

} // namespace

void HookController::OnCreate() {
    if (!Scene::ClaimInstance(Instance, *this))
        return;
    _initialPosition = Host().Position();
    _offsetFromRodTip = _initialPosition - _fishingLine->RodTip();
    _mainCamera = Camera::Main;
    _hookCollider->SetEnabled(false);
    _hookLight->SetActive(false);
    _textVisualFull->SetActive(false);
}

void HookController::StartFishing(int hookLevel, int lineLevel) {
    SoundController::PlaySound(SoundType::Fishing_OnDropHookIntoWater);
    Tween::Delay(*this, 0.25f, [this] { PlayReel(_releaseSound); });

    // Sized to the milestone list and cleared for every cast, so each milestone can be reported
    // once per dive.
    _triggeredMilestoneIndices.assign(_depthMilestones.size(), false);
    _damage = EntryForLevel(_damageByLevel, hookLevel);
    _maxCableLength = static_cast<float>(EntryForLevel(_lineByLevel, lineLevel));
    _currentCableUsage = 0;

    // _lastPosition starts at the drop point, so the 9.05 units of the drop use no cable.
    _lastPosition = _initialPosition - Vec2{0, DROP_DEPTH};
    Host().SetPosition(_lastPosition);
    Tween::Position(_mainCamera, _lastPosition, 0.6f);
    _currentVelocity = _velocitySmoothingRef = {};
    _isActive = true;
    _isRetracting = _isAtRest = false;
    SetArmed(true);

    EventBus::Publish(OnFishingLineUpdateEvent{1});
    Log::Info("<color=green>[Hook] Started. Lvl {} (Dmg {}). MaxCable: {}m</color>", hookLevel, _damage,
              _maxCableLength);
}

void HookController::ForceRetract(bool isFullBag) {
    if (_isRetracting || !_isActive)
        return;
    if (!isFullBag) {
        RetractHook(/*isFullBag=*/false);
        return;
    }
    SetArmed(false);
    _textVisualFull->SetActive(true).SetWorldRotation(0);
    // Being inactive during the delay stops steering and damage, and makes a second ForceRetract
    // return early.
    _isActive = false;
    _currentVelocity = {};
    StartRoutine(RetractAfterBagFull());
}

void HookController::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    if (isPaused) {
        _hookAudio->Stop();
        // The smoothing state is cleared along with the velocity, so that the hook starts from
        // rest after a pause.
        _currentVelocity = _velocitySmoothingRef = {};
    } else if (_isActive) {
        _hookAudio->Play();
    }
}

void HookController::OnFrame() {
    if (!_isActive || _isRetracting || _isPaused || GameplayManager::Instance->CurrentState() != GameState::Fishing)
        return;
    Move();
    TurnAlongVelocity();
    ReportDepthMilestones();
    // Checked after Move, which adds this frame's usage. If it starts the retraction, the camera
    // call below already takes its retracting branch.
    if (_currentCableUsage >= _maxCableLength) {
        Log::Info("<color=orange>[Hook] Out of Cable! Retracting...</color>");
        RetractHook(/*isFullBag=*/false);
    }
    FollowWithCamera();
    UpdateLight();
    // The share of cable left: 30 used of 120 gives 0.75. The clamp keeps the last step, which may
    // overshoot the length, from going negative.
    EventBus::Publish(OnFishingLineUpdateEvent{Clamp01(1 - _currentCableUsage / _maxCableLength)});
}

// Between casts the hook hangs plumb under the rod, however the boat sails and rocks.
void HookController::OnLateFrame() {
    if (_isAtRest)
        Host().SetPosition(_fishingLine->RodTip() + _offsetFromRodTip);
}

void HookController::Move() {
    const Vec2 stick = UI_Joystick::Instance ? UI_Joystick::Instance->Direction() : Vec2{};
    // Without a clear push on the stick the hook sinks by itself at _autoSpeed.
    const Vec2 target = Length(stick) > STICK_DEAD_ZONE ? stick * _joystickSpeed : Vec2{0, -_autoSpeed};
    _currentVelocity = SmoothDamp(_currentVelocity, target, _velocitySmoothingRef, _smoothTime, Time::Delta());

    const Vec2 wanted = Host().Position() + StepOrBounce();
    const Vec2 position = glm::clamp(wanted, _minCameraBounds, _maxCameraBounds);
    // A clamped axis loses its speed, so the hook does not keep pressing against the bound, while
    // the other axis lets it slide along.
    if (position.x != wanted.x)
        _currentVelocity.x = 0;
    if (position.y != wanted.y)
        _currentVelocity.y = 0;
    Host().SetPosition(position);

    // Measures the distance really covered after clamping, so pushing against a bound costs no
    // cable.
    _currentCableUsage += Distance(position, _lastPosition);
    _lastPosition = position;
}

// This frame's displacement: the step ahead or, when a rock is in the way, a nudge off the rock.
Vec2 HookController::StepOrBounce() {
    const Vec2 step = _currentVelocity * Time::Delta();
    const float distance = Length(step);
    // Also protects the division by distance in the cast below.
    if (distance <= 0.001f)
        return step;
    const auto hit = Physics::CastCircle(Host().LocalToWorld(_colliderOffset), _hookRadius, step / distance, distance,
                                         _obstacleLayer);
    if (!hit)
        return step;
    // The velocity is mirrored at the rock's surface and scaled: (3, -4) on a floor with normal
    // (0, 1) becomes (3, 4) times _bounceFactor. The small nudge returned below replaces this
    // frame's step, and the new velocity acts from the next frame.
    _currentVelocity = glm::reflect(_currentVelocity, hit->normal) * _bounceFactor;
    SoundController::PlaySound(SoundType::Fishing_OnTouchStone);
    return hit->normal * 0.02f;
}

void HookController::TurnAlongVelocity() {
    const bool isMoving = SquaredLength(_currentVelocity) > 0.1f;
    // The added 90 makes straight down, an angle of -90, come out as 0, which is also the resting
    // rotation.
    const float target = isMoving ? AngleOf(_currentVelocity) + 90 : 0;
    Host().SetRotation(LerpAngle(Host().Rotation(), target, Time::Delta() * (isMoving ? 10.0f : 5.0f)));
}

void HookController::ReportDepthMilestones() {
    for (std::size_t i = 0; i < _depthMilestones.size(); ++i) {
        // Milestones are compared as world y values, so deeper ones are smaller numbers. A fast
        // hook may pass several in one frame, and each is logged with its index plus one.
        if (Host().Position().y > _depthMilestones[i] || _triggeredMilestoneIndices[i])
            continue;
        _triggeredMilestoneIndices[i] = true;
        DataBucket::LogFishing_MaxDepth(static_cast<int>(i) + 1);
    }
}

void HookController::FollowWithCamera() {
    if (!_enableCameraFollow)
        return;
    Object& camera = _mainCamera->Host();
    // On the way up the camera sits exactly on the hook, without the offset, bounds or smoothing
    // used in the dive.
    if (_isRetracting) {
        camera.SetPosition(Host().Position());
        return;
    }
    const Vec2 target =
        glm::clamp(Host().Position() + _camOffset, _minCameraBounds + CAMERA_MARGIN, _maxCameraBounds - CAMERA_MARGIN);
    camera.SetPosition(Lerp(camera.Position(), target, Time::Delta() * _camSmoothSpeed));
}

void HookController::UpdateLight() {
    const float startY = _initialPosition.y - DROP_DEPTH - _lightStartDepthOffset;
    // Depth is the hook's share of the way from startY to the lower bound: with -10 and -110, a
    // hook at -60 gives 0.5, and so a glow alpha of 0.15.
    const float depth = InverseLerp(startY, _minCameraBounds.y, Host().Position().y);
    _hookLight->intensity = Lerp(_minLightIntensity, _maxLightIntensity, depth);
    if (_lightGlow)
        _lightGlow->color.a = GLOW_AT_BOTTOM * depth;
}

void HookController::TryDealDamage(const Collider& target) const {
    if (!_isActive || _isRetracting || target.IsTrigger())
        return;
    // The collider may sit on a child object, so the fish is looked for up the hierarchy.
    if (auto* fish = target.Host().FindInParents<FishAI>())
        fish->TakeDamage(_damage);
}

void HookController::RetractHook(bool isFullBag) {
    PlayReel(_retractSound);
    _isRetracting = true;
    Host().SetRotation(0);
    Tween::CameraSize(_mainCamera, RETRACT_CAMERA_SIZE, 0.5f, Ease::OutBack);
    SetArmed(false);
    _fishingLine->RetractLine();
    // Dividing the distance by _returnSpeed keeps the average speed the same from any depth: 60
    // units at 20 take 3 seconds. OnFrame returns early while retracting, so the tween's update
    // has to move the camera.
    Tween::Position(*this, _initialPosition, Distance(Host().Position(), _initialPosition) / _returnSpeed)
        .OnUpdate(*this, [this] { FollowWithCamera(); })
        .OnComplete(*this, [this, isFullBag] { ArriveHome(isFullBag); });
}

Routine HookController::RetractAfterBagFull() {
    co_await Seconds{_fullBagDelay};
    _textVisualFull->SetActive(false);
    RetractHook(/*isFullBag=*/true);
}

void HookController::ArriveHome(bool isFullBag) {
    _isActive = _isRetracting = false;
    // From here OnLateFrame holds the hook under the rod until StartFishing clears the flag.
    _isAtRest = true;
    _hookAudio->Stop();
    SoundController::PlaySound(SoundType::Fishing_OnTakeHookOutOfWater);
    Tween::Position(_mainCamera, {_camOffset.x, 0}, 0.5f);
    // Published last, so that listeners find the hook's flags already set to rest.
    EventBus::Publish(OnHookRetractEvent{isFullBag});
}

// An armed hook touches things, shines and can be steered.
void HookController::SetArmed(bool armed) {
    _hookCollider->SetEnabled(armed);
    _hookLight->SetActive(armed);
    if (UI_Joystick::Instance)
        UI_Joystick::Instance->SetVisible(armed);
}

void HookController::PlayReel(AudioClip clip) {
    _hookAudio->clip = clip;
    _hookAudio->Play();
}
