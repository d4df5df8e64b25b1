#pragma once

#include "Game/Utils/Prelude.h"

// Twinkles: swells from nothing and shrinks again, at a pace of its own, in real time.
class BlinkEffect : public Component {
public:
    explicit BlinkEffect(float minDuration = 0.5f, float maxDuration = 1)
        : _minDuration(minDuration), _maxDuration(maxDuration) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float _minDuration;
    float _maxDuration;
    Ease _easeType = Ease::InOutSine;
    Vec2 _originalScale;
    Tween _currentTween;
};
