/*
 * Works out where a canvas comes in the draw order and lays screen canvases over the camera's
 * view. Sorting is resolved up the chain of parents. Screen canvases are on a roster while
 * enabled, and FitAll goes through it to fit each one again.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Roster.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Object.h"

namespace Engine {

Sorting Canvas::SortingUnder(Sorting above) const {
    return {layer.value_or(above.layer), order.value_or(above.order)};
}

Sorting Canvas::EffectiveSorting() const {
    const Canvas* above = Host().Parent() ? Host().Parent()->FindInParents<Canvas>() : nullptr;
    return SortingUnder(above ? above->EffectiveSorting() : Sorting{});
}

Vec2 ScreenCanvas::ScreenToLocal(Ref<Object> object, Vec2 screenPoint) {
    return object->WorldToLocal(Camera::MainToPixels(Screen::Size()).Inverse().Point(screenPoint));
}

Vec2 ScreenCanvas::LocalToScreen(Ref<Object> object, Vec2 localPoint) {
    return Camera::MainToPixels(Screen::Size()).Point(object->LocalToWorld(localPoint));
}

void ScreenCanvas::OnEnable() {
    Roster<ScreenCanvas>::Join(*this);
    Fit();
}

void ScreenCanvas::OnDisable() {
    Roster<ScreenCanvas>::Leave(*this);
}

void ScreenCanvas::FitAll() {
    for (ScreenCanvas* canvas : Roster<ScreenCanvas>::Members())
        canvas->Fit();
}

void ScreenCanvas::Fit() {
    Object& object = Host();
    const Vec2 room = Screen::Size() / REFERENCE_SIZE;
    // Dividing by the tighter side keeps the reference size inside: a screen of 960 by 720 has
    // room 0.5 and 0.67, which gives 1920 by 1440.
    const Vec2 size = Screen::Size() / std::min(room.x, room.y);
    const Rect view = Camera::MainView();
    const Affine fromWorld = object.Parent() ? object.Parent()->ToWorld().Inverse() : Affine{};
    // Divides out the parent's scale, so that the canvas is as high as the view in the world
    // whatever it hangs below.
    const Vec2 scale(Length(fromWorld.y) * view.Size().y / size.y);
    const Vec2 position = fromWorld.Point(view.PointAt(object.Pivot()));

    // Any change has everything on the canvas placed anew.
    if (object.Size() != size)
        object.SetSize(size);
    if (object.Scale() != scale)
        object.SetScale(scale);
    if (object.LocalPosition() != position)
        object.SetLocalPosition(position);
}

} // namespace Engine
