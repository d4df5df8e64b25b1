#pragma once

#include "Engine/Math.h"

#include <optional>

namespace Engine {

enum class Orientation { AutoRotation, LandscapeLeft, LandscapeRight };

// The screen that the game sees, in pixels from the top left.
struct ScreenMetrics {
    Vec2 size{1920, 1080};
    // What notches and rounded corners leave free; the whole screen when unset.
    std::optional<Rect> safeArea;
    Orientation orientation = Orientation::LandscapeLeft;
};

namespace Screen {

Vec2 Size();
// Width over height.
float Aspect();
Rect SafeArea();
Orientation CurrentOrientation();

} // namespace Screen
} // namespace Engine
