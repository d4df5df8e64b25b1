#pragma once

#include "Game/Utils/Prelude.h"

// Swings a notification badge to and fro, with a rest after each swing.
class NotiSwing : public Component {
public:
    float swingAngle = 15;
    float duration = 0.5f;
    float delayAfterFullSwing = 0.3f;

private:
    void OnEnable() override;
    void OnDisable() override { _rotateSequence.Stop(); }

    Tween _rotateSequence;
};
