/*
 * Keeps the settings of the spin and pulse, and the scale to return to.
 */
#pragma once

#include "Game/Utils/Prelude.h"

// Spins and pulses a light while it is active.
class RotateAndPulseEffect : public Component {
public:
    explicit RotateAndPulseEffect(float rotateDuration = 2, bool clockwise = true)
        : _rotateDuration(rotateDuration), _clockwise(clockwise) {}

private:
    // Must happen before the first Rest, which writes this scale back to the object.
    void OnCreate() override { _originalScale = Host().Scale(); }
    void OnEnable() override;
    void OnDisable() override { Rest(); }

    // Stops every tween on the object, including any started elsewhere, and puts it upright at its
    // original size.
    void Rest();

    float _rotateDuration;
    bool _clockwise;
    float _scaleMultiplier = 1.1f;
    float _pulseDuration = 0.8f;
    Vec2 _originalScale;
};
