#pragma once

#include "Game/Utils/Prelude.h"

// Keeps its stretched rectangle inside the part of the screen that notches and rounded corners leave free.
class SafeArea : public Component {
public:
    void ApplySafeArea();

private:
    void OnCreate() override { ApplySafeArea(); }
    void OnFrame() override;

    Rect _lastSafeArea;
    Orientation _lastOrientation = Orientation::AutoRotation;
};
