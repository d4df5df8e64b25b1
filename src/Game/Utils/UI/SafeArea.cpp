/*
 * Turns the screen's safe rectangle into anchors on creation, and again when a frame finds it or
 * the orientation changed.
 */
#include "Game/Utils/UI/SafeArea.h"

void SafeArea::OnFrame() {
    if (Screen::SafeArea() != _lastSafeArea || Screen::CurrentOrientation() != _lastOrientation)
        ApplySafeArea();
}

void SafeArea::ApplySafeArea() {
    _lastSafeArea = Screen::SafeArea();
    _lastOrientation = Screen::CurrentOrientation();

    // Pixels count from the top, anchors from the bottom.
    const Vec2 min = _lastSafeArea.min / Screen::Size();
    const Vec2 max = _lastSafeArea.max / Screen::Size();
    // The flip swaps the ends: a safe area from 0.1 to 1 down the screen gives anchors 0 to 0.9.
    Host().SetAnchors({min.x, 1 - max.y}, {max.x, 1 - min.y});
}
