#pragma once

#include "Game/Utils/Prelude.h"

// Draws the line from the rod's tip to the hook: along the hook's path during a dive, and straight otherwise.
class FishingLine : public Component {
public:
    // The line stays straight until the dive has ended.
    void RetractLine() { _isRetracting = true; }

    Vec2 RodTip() const { return _rodTipPoint->Position(); }

private:
    friend class SeaBuilder;

    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Object> _rodTipPoint;
    Ref<Object> _hookPoint;
    float _segmentLength = 0.5f;
    Ref<LineRenderer> _lineRenderer;
    bool _isRetracting = false;
};
