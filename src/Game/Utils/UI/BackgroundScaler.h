#pragma once

#include "Game/Utils/Prelude.h"

// Sizes its object's sprite to the camera's view.
class BackgroundScaler : public Component {
public:
    enum class ScaleMode { Fill, Fit, Stretch };

    ScaleMode scaleMode = ScaleMode::Fill;
    // Whether the result is then multiplied by the factor.
    bool scaleable = false;
    float scaleFactor = 1;

    void ForceUpdateScale() { ScaleBackground(); }

private:
    void OnFirstFrame() override { ScaleBackground(); }

    void ScaleBackground();
};
