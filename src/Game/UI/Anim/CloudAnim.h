#pragma once

#include "Game/Utils/Prelude.h"

// Drifts its rectangle across its resting place again and again, fading in at one end and out at the other.
class CloudAnim : public Component {
public:
    enum class MoveDirection { Left, Right };

    explicit CloudAnim(MoveDirection direction = MoveDirection::Right, float moveDistance = 400,
                       Range durationRange = {10, 18})
        : _direction(direction), _moveDistance(moveDistance), _durationRange(durationRange) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartPass();

    MoveDirection _direction;
    float _moveDistance;
    Range _durationRange;
    Range _startDelayRange{0, 3};
    float _maxAlpha = 0.9f;
    float _fadeInDuration = 1.5f;
    Ref<CanvasGroup> _canvasGroup;
    Vec2 _originPos;
};
