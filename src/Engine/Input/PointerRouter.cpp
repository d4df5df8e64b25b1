/*
 * Queues pointer events and works them off once a frame in Dispatch, which turns them into calls
 * on the target under the pointer. A press picks the target, and drags and the release go to that
 * same target wherever the pointer has moved. A cancellation travels through the same queue, so it
 * keeps its place among the events.
 */
#include "Engine/Input/PointerRouter.h"

#include "Engine/PerRun.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/PointerTarget.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::size_t RESERVED_EVENTS = 64;

PerRun<PointerRouter> s_router;

} // namespace

bool Pointer::IsPressed() {
    return s_router->IsPressed();
}

Vec2 Pointer::Position() {
    return s_router->Position();
}

PointerRouter& PointerRouter::Get() {
    return *s_router;
}

PointerRouter::PointerRouter() {
    _queue.reserve(RESERVED_EVENTS);
    _dispatching.reserve(RESERVED_EVENTS);
}

void PointerRouter::Confine(Ref<Object> root) {
    // The press ends at the next Dispatch, not here. Events already waiting are handled before
    // that, with the new confinement.
    if (std::exchange(_confinement, root) != root)
        QueueCancel();
}

PointerTarget* PointerRouter::TargetAt(Vec2 screenPoint) {
    if (!Rect{{}, Screen::Size()}.Contains(screenPoint))
        return nullptr;
    // A touch on the very edge must not miss a graphic that fills the screen.
    const Vec2 pixel = glm::clamp(screenPoint, Vec2(0.5f), Screen::Size() - 0.5f);
    const Vec2 point = Camera::MainToPixels(Screen::Size()).Inverse().Point(pixel);
    const auto items = _list.Collect(_confinement ? *_confinement : Scene::Root(), {point, point});
    // The last drawn is on top.
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const auto& item) {
        const Object& object = item.renderer->Host();
        return item.catchesTouches && object.LocalRect().Contains(object.WorldToLocal(point));
    });
    // The topmost item that catches touches decides; nothing beneath it is tried.
    return hit != items.rend() ? hit->target : nullptr;
}

void PointerRouter::Dispatch() {
    // A press and release within one Dispatch leave _isDown false, but this flag keeps IsPressed
    // true until the next one.
    _wentDownThisFrame = false;
    _dispatching.clear();
    // Handlers may queue events while the loop runs; those land in the other vector and wait for
    // the next Dispatch.
    _dispatching.swap(_queue);
    for (const std::optional<PointerEvent>& event : _dispatching) {
        if (event)
            Handle(*event);
        else
            Release(/*mayClick=*/false);
    }
}

void PointerRouter::Handle(const PointerEvent& event) {
    _position = event.position;
    switch (event.kind) {
    case PointerEvent::Kind::Press: Press(); break;
    case PointerEvent::Kind::Move: Drag(); break;
    case PointerEvent::Kind::Release: Release(/*mayClick=*/true); break;
    }
}

void PointerRouter::Press() {
    // A second press without a release between ends the first one without a click.
    Release(/*mayClick=*/false);
    _isDown = true;
    _wentDownThisFrame = true;
    _pressed = TargetAt(_position);
    if (_pressed) {
        _pressed->OnHeld(true);
        _pressed->onDown.Raise(_position);
    }
}

void PointerRouter::Drag() {
    if (!_pressed || !_pressed->IsLive())
        return;
    // Only a button cares whether the pointer is still on it, and a joystick is dragged in every frame.
    if (_pressed->RoleInDrawing() == DrawRole::Button)
        _pressed->OnHeld(TargetAt(_position) == _pressed.Get());
    _pressed->onDrag.Raise(_position);
}

void PointerRouter::Release(bool mayClick) {
    _isDown = false;
    const Ref<PointerTarget> target = std::exchange(_pressed, nullptr);
    if (!target)
        return;
    // Decided before any callback runs, since those may move or hide the target.
    const bool tapped = mayClick && TargetAt(_position) == target.Get();
    target->OnHeld(false);
    if (target->IsLive())
        target->onUp.Raise(_position);
    // The target is checked again because an onUp handler may have destroyed it.
    if (tapped && target)
        target->OnTapped();
}

} // namespace Engine
