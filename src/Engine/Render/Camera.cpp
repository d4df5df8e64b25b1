/*
 * Converts between world, viewport and pixel coordinates, starting from the rectangle that View
 * makes of the object's position and the camera's size. Screen conversions go through the viewport
 * and turn y over, since pixels count downwards.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Object.h"

namespace Engine {

namespace {

Rect ViewAround(Vec2 center, float halfHeight) {
    return Rect::Around(center, Vec2(Screen::Aspect(), 1) * halfHeight * 2.0f);
}

Vec2 FlipY(Vec2 share) {
    return {share.x, 1 - share.y};
}

} // namespace

void Camera::OnCreate() {
    // A later camera takes this place only if it is empty when that camera is created.
    if (!Main)
        Main = this;
}

Rect Camera::View() const {
    return ViewAround(Host().Position(), size);
}

Rect Camera::MainView() {
    return Main ? Main->View() : ViewAround({}, DEFAULT_SIZE);
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return View().PointAt(point);
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return View().ShareOf(point);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return ViewportToWorld(FlipY(point / Screen::Size()));
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return FlipY(WorldToViewport(point)) * Screen::Size();
}

Affine Camera::MainToPixels(Vec2 frameSize) {
    const Rect view = MainView();
    const Vec2 scale = Vec2(1, -1) * frameSize / view.Size();
    // The offset brings the view's top left to pixel (0, 0). For a view from (-8, -5) to (8, 5) in
    // 1600x1000 pixels the scale is (100, -100) and the world's origin lands on (800, 500).
    return {{scale.x, 0}, {0, scale.y}, -Vec2(view.min.x, view.max.y) * scale};
}

} // namespace Engine
