/*
 * Runs a timing game over a fish on the stove. Setup stores the fish, sets the cursor speed and
 * drops the stove; once that has landed, StartGrilling shows the controls and starts the browning,
 * the flames and the decorations. OnFrame moves the cursor for as long as _isPlaying holds, and
 * OnTap clears that flag, judges the cursor's place and publishes OnGrillingFinishedEvent a second
 * later. Setup has to follow OnEnable, which shrinks the stove to nothing. The decorations' tweens
 * and the flame routine are kept in members so that StopScenery can end them.
 */
#include "Game/UI/Popups/Gameplay/Grilling_Popup.h"

#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/Anim/FeedbackTextEffect.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/Motion.h"

namespace {

constexpr float SPEED_PER_STAR = 0.2f;
constexpr float STOVE_DROP_HEIGHT = 500;

} // namespace

void Grilling_Popup::OnCreate() {
    BaseCookingPopup::OnCreate();
    _btnStop->onClick.Add(*this, &Grilling_Popup::OnTap);
    _btnBack->onClick.Add(*this, &Grilling_Popup::OnBackClicked);
    // Read before StopAnim, which writes _initialScale back to the target and would otherwise
    // reset it to the default of 1.
    _initialScale = _scaleTarget->Scale();
    StopAnim();
}

void Grilling_Popup::OnEnable() {
    EventBus::Subscribe<OnBagFullEvent>(*this, &Grilling_Popup::FlattenCanvases);
    ShowControls(false);
    _stove->SetScale(0);
    for (const Ref<Object>& item : _decorItems)
        item->SetScale(0);
}

void Grilling_Popup::OnDisable() {
    EventBus::Unsubscribe<OnBagFullEvent>(*this, &Grilling_Popup::FlattenCanvases);
    _isPlaying = false;
    StopScenery();
}

void Grilling_Popup::Show() {
    BaseCookingPopup::Show();
    SetSmoking(true);
    if (Player().isSound)
        Tween::Delay(*this, 0.8f, [this] { _grillingAudio->Play(); });
}

void Grilling_Popup::Setup(const ScaledFishData& data, int fishStars) {
    _currentFishData = data;
    _barWidth = _barArea->Size().x;
    _currentProgress = 0;
    _direction = 1;
    _isPlaying = true;
    // Measured in bar lengths per second: a base speed of 1 and three stars give 1.6, so one
    // crossing takes about 0.63 seconds.
    _speed = _baseSpeed + SPEED_PER_STAR * static_cast<float>(fishStars);
    PlaceTargetZone();
    _cursor->SetAnchoredX(0);
    DropStove();
}

void Grilling_Popup::PlaceTargetZone() {
    // The zone's width is a share of the bar. On a bar 800 wide, a share of 0.2 gives 160 and
    // leaves room for 640, so with a padding of 30 the left edge lands between 30 and 610.
    const float width = Random().Between(_zoneWidthMin, _zoneWidthMax) * _barWidth;
    const float room = _barWidth - width;
    // When the room is less than twice the padding, the random range would be upside down, so the
    // zone is centred instead.
    const bool isCramped = _barEndPadding > room - _barEndPadding;
    _targetZone->SetWidth(width).SetAnchoredX(isCramped ? room / 2
                                                        : Random().Between(_barEndPadding, room - _barEndPadding));
}

void Grilling_Popup::OnFrame() {
    if (!_isPlaying)
        return;
    // Clamping lets the cursor land exactly on an end, where it turns round; the overshoot is
    // dropped. From 0.99, a step of 0.02 gives 1, and the next step leads back to 0.98.
    _currentProgress = Clamp01(_currentProgress + Time::Delta() * _speed * _direction);
    if (_currentProgress >= 1)
        _direction = -1;
    else if (_currentProgress <= 0)
        _direction = 1;
    _cursor->SetAnchoredX(_currentProgress * _barWidth);
}

void Grilling_Popup::OnTap() {
    if (!_isPlaying)
        return;
    // Freezes the cursor where it is judged, and makes further taps return early until the next
    // Setup.
    _isPlaying = false;
    _btnBack->SetActive(false);
    _btnStop->SetActive(false);
    HideDecorations();

    const float cursor = _cursor->AnchoredPosition().x;
    const float zone = _targetZone->AnchoredPosition().x;
    // Both edges count as a hit: a zone at 200 that is 160 wide accepts 200 to 360.
    const bool isSuccess = zone <= cursor && cursor <= zone + _targetZone->Size().x;
    _grillFinishPS->Play();
    Tween::Delay(*this, 0.6f, [] { SoundController::PlaySound(SoundType::Grilling_TapToBurn); });
    DataBucket::LogCooking_Grill(isSuccess);
    ShowFeedback(isSuccess);
    _grillingAudio->Stop();

    // A miss halves the meat, rounding down: 5 becomes 2. A potential of 1 would become 0, so the
    // result is raised to at least 1.
    const int earned = std::max(1, isSuccess ? _currentFishData.meatPotential : _currentFishData.meatPotential / 2);
    // The exchange resets the override to -1 as it is read, so it serves a single tap. It replaces
    // the amount, but isSuccess still reports the real result.
    const int finalMeat = _tutorialOverrideMeat > 0 ? std::exchange(_tutorialOverrideMeat, -1) : earned;
    // The amount and the result are fixed now, but the fish id is read when the event goes out, so
    // _currentFishData must stay the same until then.
    Tween::Delay(*this, 1, [this, finalMeat, isSuccess] {
        EventBus::Publish(OnGrillingFinishedEvent{_currentFishData.fishId, finalMeat, isSuccess});
    });
}

void Grilling_Popup::OnBackClicked() {
    SoundController::PlaySound(SoundType::Button_OnClick);
    SetSmoking(false);
    AskToLeave(WhileAlive(*this, [this] { SetSmoking(true); }));
}

void Grilling_Popup::SetBackButtonVisible(bool visible) {
    _btnBack->interactable = visible;
}

void Grilling_Popup::ShowControls(bool show) {
    _barArea->SetActive(show);
    _btnBack->SetActive(show);
    _btnStop->SetActive(show);
}

void Grilling_Popup::ShowFeedback(bool isSuccess) {
    SoundController::PlaySound(isSuccess ? SoundType::Grilling_Success : SoundType::Grilling_Fail);
    // Created on the first result and reused for later ones.
    if (!_feedbackInstance)
        _feedbackInstance = _feedbackPrefab.Instantiate(_feedbackContainer);
    _feedbackInstance->PlayAnim(isSuccess ? _spriteSuccess : _spriteFail, _cursor->Position());
}

void Grilling_Popup::SetSmoking(bool smoking) {
    for (const Ref<ParticleEmitter>& smoke : _smokeVfx) {
        if (smoking)
            smoke->Play();
        else
            smoke->Stop();
    }
}

void Grilling_Popup::DropStove() {
    StopScenery();
    // Flames start on the first pre-fire frame, or on the first fire frame if there are none; with
    // both lists empty they keep their sprite.
    if (const std::vector<Sprite>& frames = _preFireSprites.empty() ? _fireSprites : _preFireSprites; !frames.empty())
        ShowFireFrame(frames.front());

    // The current height is taken as the place to land, so the stove must be at rest when this is
    // called.
    const float restingY = _stove->AnchoredPosition().y;
    _stove->SetScale(1).SetAnchoredY(restingY + STOVE_DROP_HEIGHT);
    Sequence(*this)
        .Then(Tween::AnchoredY(_stove, restingY, 0.5f, Ease::InQuad))
        .Call([] { SoundController::PlaySound(SoundType::Common_OnPop); })
        .Then(Motion::Squash(_stove))
        .Call([this] { StartGrilling(); });
}

void Grilling_Popup::StartGrilling() {
    ShowControls(true);
    // Without a fish, the flames, controls and decorations still start; only the browning and
    // rocking are skipped.
    if (const Ref<Object> fish = GameplayManager::Instance->CurrentCookingFishObj()) {
        if (auto* body = fish->FindInChildren<SpriteRenderer>()) {
            // Assigned before the tween starts, since the tween writes its progress to whichever
            // material the body holds.
            body->material = _grillMaterial;
            Tween::Value(body, 0, 1, _browningDuration, Ease::OutQuad,
                         [body, id = Material::Property("_Progress")](float done) { body->material.Set(id, done); });
        }
        Tween::Rotation(fish, 2.5f, 1.25f, Ease::InOutSine).From(-2.5f).Loop(Cycle::Yoyo);
    }
    _fireAnimCoroutine = StartRoutine(AnimateFire());
    for (std::size_t i = 0; i < _decorItems.size(); ++i)
        ShowDecoration(i);
}

void Grilling_Popup::ShowDecoration(std::size_t index) {
    const Ref<Object> item = _decorItems[index];
    item->GetOrAdd<Canvas>().order = OrderInLayer() + (index < 2 ? 3 : 5);
    item->SetScale(0).SetRotation(0);
    const float size = Random().Between(0.25f, 0.5f);
    const float duration = Random().Between(0.4f, 0.7f);
    // Staggers the entrances: with an interval of 0.1, the item at index 3 starts after 0.3 to
    // 0.35 seconds.
    const float delay = Random().Between(0, 0.05f) + _appearInterval * static_cast<float>(index);
    // The sway waits for the entrance to finish, because both of them drive the item's scale.
    _decorSequences.push_back(
        Tween::Scale(item, size, duration, Ease::OutBack).After(delay).OnComplete(*this, [this, item, size] {
            SwayDecoration(item, size);
        }));
}

void Grilling_Popup::SwayDecoration(Ref<Object> item, float size) {
    const float angle = _shakeAngle * Random().Between(0.7f, 1.3f);
    const float duration = _shakeDuration * Random().Between(0.8f, 1.4f);
    const float swollen = size * Random().Between(1.15f, 1.25f);
    // Loops until StopScenery ends it, which is why it joins _decorSequences. An item of size 0.4
    // swells to between 0.46 and 0.5.
    _decorSequences.push_back(Sequence(*this)
                                  .Then(Tween::Rotation(item, angle, duration, Ease::InOutSine).From(-angle))
                                  .With(Tween::Scale(item, swollen, 0.9f * duration, Ease::InOutSine))
                                  .Loop(Cycle::Yoyo));
}

void Grilling_Popup::HideDecorations() {
    // The looping sways must end first, or they would go on changing the scales that the exit
    // tweens animate.
    StopScenery();
    float delay = 0;
    for (const Ref<Object>& item : _decorItems) {
        // Flattens the item from the size it has at this moment, then shrinks it away: 0.4 becomes
        // 0.52 by 0.28, then 0.
        _decorSequences.push_back(Sequence(*this)
                                      .Wait(delay)
                                      .Then(Tween::Scale(item, Vec2{1.3f, 0.7f} * item->Scale().x, 0.1f))
                                      .Then(Tween::Scale(item, 0, 0.2f, Ease::InBack)));
        delay += _disappearInterval;
    }
}

void Grilling_Popup::StopScenery() {
    for (const Tween& tween : _decorSequences)
        tween.Stop();
    _decorSequences.clear();
    _fireAnimCoroutine.Stop();
}

void Grilling_Popup::ShowFireFrame(Sprite frame) {
    for (const Ref<Image>& flame : _fireObjects)
        flame->sprite = frame;
}

Routine Grilling_Popup::AnimateFire() {
    // The pre-fire frames play once; the fire frames after them repeat until the routine is
    // stopped.
    for (const Sprite frame : _preFireSprites) {
        ShowFireFrame(frame);
        co_await Seconds{_fireAnimSpeed};
    }
    // The check for an empty list also keeps the remainder from dividing by zero.
    for (std::size_t i = 0; !_fireSprites.empty(); i = (i + 1) % _fireSprites.size()) {
        ShowFireFrame(_fireSprites[i]);
        co_await Seconds{_fireAnimSpeed};
    }
}

void Grilling_Popup::PlayAnim() {
    // Clears a hint that is already running, so that repeated calls don't stack routines and
    // pulses.
    StopAnim();
    _sr1->SetActive(true);
    _animCoroutine = StartRoutine(AnimateHint());
    _scaleTarget->SetActive(true);
    _scaleTween = Tween::Scale(_scaleTarget, _initialScale * 1.2f, 1, Ease::InOutSine).Loop(Cycle::Yoyo);
}

void Grilling_Popup::StopAnim() {
    _animCoroutine.Stop();
    _scaleTween.Stop();
    _sr1->SetActive(false);
    _sr2->SetEnabled(false);
    _scaleTarget->SetScale(_initialScale).SetActive(false);
}

Routine Grilling_Popup::AnimateHint() {
    // With both lists empty, nothing inside would wait and the loop would spin without end, so the
    // routine finishes instead. One empty list is fine: its half passes at once.
    while (!_spriteList1.empty() || !_spriteList2.empty()) {
        // The second layer shows just while its own frames play; the first keeps its last frame
        // meanwhile.
        _sr2->SetEnabled(false);
        co_await PlayHintFrames(*_sr1, _spriteList1);
        _sr2->SetEnabled(true);
        co_await PlayHintFrames(*_sr2, _spriteList2);
    }
}

Routine Grilling_Popup::PlayHintFrames(Ref<Image> layer, std::span<const Sprite> frames) const {
    for (const Sprite frame : frames) {
        layer->sprite = frame;
        co_await Seconds{1 / _frameRate};
    }
}
