#pragma once

#include "Game/Utils/Prelude.h"

// Shrinks its object on a screen that is squarer than the threshold.
class AspectScaler : public Component {
public:
    float thresholdRatio = 1.5f;
    float scaleDownValue = 0.8f;

    void AdjustScale();

private:
    void OnFirstFrame() override { AdjustScale(); }
};
