/*
 * Reads the full scale once, at creation, because enabling and disabling both set the scale to
 * zero and would otherwise lose it.
 */
#include "Game/UI/Anim/BlinkEffect.h"

void BlinkEffect::OnCreate() {
    _originalScale = Host().Scale();
}

void BlinkEffect::OnEnable() {
    // The random pace and delay keep neighbouring twinkles out of step.
    const float duration = Random().Between(_minDuration, _maxDuration);
    const float delay = Random().Between(0, 0.2f);
    Host().SetScale(0);
    _currentTween = Tween::Scale(Host(), _originalScale, duration, _easeType).After(delay).Loop(Cycle::Yoyo).RealTime();
}

void BlinkEffect::OnDisable() {
    _currentTween.Stop();
    Host().SetScale(0);
}
