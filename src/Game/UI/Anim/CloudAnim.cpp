/*
 * Runs one crossing at a time, each starting the next on completion, until disabling stops them.
 */
#include "Game/UI/Anim/CloudAnim.h"

void CloudAnim::OnCreate() {
    _canvasGroup = Host().GetOrAdd<CanvasGroup>();
    _originPos = Host().AnchoredPosition();
}

void CloudAnim::OnEnable() {
    _canvasGroup->alpha = 0;
    Tween::Delay(*this, Random().In(_startDelayRange), [this] { StartPass(); });
}

void CloudAnim::OnDisable() {
    // The delay and sequence belong to this component, the movement to its object and the fades to
    // the canvas group, so all three are stopped.
    Tween::StopAll(*this);
    Tween::StopAll(Host());
    Tween::StopAll(_canvasGroup);
}

void CloudAnim::StartPass() {
    const float duration = Random().In(_durationRange);
    // Moving 400 to the right runs from 200 left of the origin to 200 right of it. Moving left
    // makes half negative, which swaps the ends.
    const float half = (_direction == MoveDirection::Right ? _moveDistance : -_moveDistance) / 2;
    Host().SetAnchoredPosition({_originPos.x - half, _originPos.y});
    _canvasGroup->alpha = 0;

    // In a pass of 10 seconds the fade-out starts at 9.5 and ends with the movement.
    Sequence(*this)
        .Then(Tween::AnchoredX(Host(), _originPos.x + half, duration, Ease::Linear))
        .With(Tween::Alpha(_canvasGroup, _maxAlpha, _fadeInDuration))
        .With(Tween::Alpha(_canvasGroup, 0, 0.05f * duration, Ease::Linear).After(0.95f * duration))
        .OnComplete(*this, [this] { StartPass(); });
}
