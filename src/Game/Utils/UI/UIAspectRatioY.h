#pragma once

#include "Game/Utils/Prelude.h"

// Moves its rectangle up or down on a screen that is squarer than the threshold.
class UIAspectRatioY : public Component {
public:
    explicit UIAspectRatioY(float yOffset = -200, float thresholdRatio = 1.77f)
        : _thresholdRatio(thresholdRatio), _yOffset(yOffset) {}

    void AdjustPosition();

private:
    void OnFirstFrame() override { AdjustPosition(); }

    float _thresholdRatio;
    float _yOffset;
};
