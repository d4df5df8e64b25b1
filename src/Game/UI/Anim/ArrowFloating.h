/*
 * Holds the settings and running state of a looping vertical float.
 */
#pragma once

#include "Game/Utils/Prelude.h"

// Floats its rectangle up and down while it is active.
class ArrowFloating : public Component {
public:
    // With the defaults, a rectangle at y = 100 rises to 115 in 0.8 seconds and takes as long to
    // return. A negative distance floats down first.
    explicit ArrowFloating(float moveDistance = 15, float duration = 0.8f, bool ignoreTimeScale = true)
        : _moveDistance(moveDistance), _duration(duration), _ignoreTimeScale(ignoreTimeScale) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    float _moveDistance;
    float _duration;
    Ease _easeType = Ease::InOutSine;
    bool _ignoreTimeScale;
    Tween _tween;
    float _startY = 0;
};
