#pragma once

#include "Game/Utils/Prelude.h"

// Gives its rectangle another layout on a screen that is squarer than the threshold, such as a tablet's.
class UIAspectRatioAdjuster : public Component {
public:
    float thresholdRatio = 1.5f;
    bool overrideAnchor = false;
    Vec2 tabletAnchorMin;
    Vec2 tabletAnchorMax;
    bool overridePivot = false;
    Vec2 tabletPivot;
    bool overridePosition = true;
    Vec2 tabletAnchoredPosition;
    bool overrideOffsets = false;
    Vec2 tabletOffsetMin;
    Vec2 tabletOffsetMax;
    bool overrideScale = true;
    Vec2 tabletScale{0.9f, 0.9f};

    void ApplyLayout();
    // Takes the rectangle's present layout as the tablet's, for a builder to change from there.
    void SaveCurrentValues();

private:
    void OnCreate() override { ApplyLayout(); }
};
