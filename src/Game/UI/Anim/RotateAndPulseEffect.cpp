/*
 * Spins and pulses with two endless tweens, clearing old ones before each start.
 */
#include "Game/UI/Anim/RotateAndPulseEffect.h"

void RotateAndPulseEffect::OnEnable() {
    Rest();
    // Each turn adds to the last, so the spin goes on without winding back.
    Tween::Rotation(Host(), _clockwise ? -360 : 360, _rotateDuration, Ease::Linear).From(0).Loop(Cycle::Incremental);
    Tween::Scale(Host(), _originalScale * _scaleMultiplier, _pulseDuration, Ease::InOutSine).Loop(Cycle::Yoyo);
}

void RotateAndPulseEffect::Rest() {
    Tween::StopAll(Host());
    Host().SetRotation(0).SetScale(_originalScale);
}
