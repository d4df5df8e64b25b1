/*
 * Answers the driver's questions about the live scene: which objects bear a name, where they lie
 * on the screen and what keeps a touch from them. The scene is walked afresh at each call. Boxes
 * are worked out in world space and turned into screen pixels, and the middle of a box is the
 * point that is tested for a touch.
 */
#include "Playtest/Sight.h"

using namespace Engine;

namespace Sight {
namespace {

// Compares from the last part backwards. The last part must be the object's own name, while an
// earlier one may skip ancestors: "A/C" matches the object A/B/C.
bool IsCalled(const Object& object, std::string_view name) {
    const Object* next = &object;
    for (bool isLast = true;; isLast = false) {
        const std::size_t slash = name.rfind('/');
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the part is the whole
        // name.
        const std::string_view part = name.substr(slash + 1);
        while (!isLast && next && next->Name() != part)
            next = next->Parent();
        if (!next || next->Name() != part)
            return false;
        if (slash == std::string_view::npos)
            return true;
        name = name.substr(0, slash);
        next = next->Parent();
    }
}

void AddSpriteBounds(const Object& object, std::optional<Rect>& bounds) {
    for (const auto& component : object.Components())
        if (const auto* renderer = dynamic_cast<SpriteRenderer*>(component.get());
            renderer && renderer->IsLive() && renderer->sprite)
            bounds = bounds ? bounds->United(renderer->WorldBounds()) : renderer->WorldBounds();
    for (const auto& child : object.Children())
        AddSpriteBounds(*child, bounds);
}

} // namespace

std::vector<Object*> ActiveObjects() {
    std::vector<Object*> objects;
    Scene::Walk(Scene::Root(), [&](Object& object) {
        if (object.Parent() && object.IsActiveInHierarchy())
            objects.push_back(&object);
    });
    return objects;
}

std::vector<Object*> Matches(std::string_view name) {
    std::vector<Object*> objects = ActiveObjects();
    std::erase_if(objects, [name](const Object* object) { return !IsCalled(*object, name); });
    return objects;
}

std::string PathOf(const Object& object) {
    const Object* parent = object.Parent();
    // The root has no parent, which ends the recursion below it and keeps its name out of the
    // path.
    return parent && parent->Parent() ? PathOf(*parent) + '/' + object.Name() : object.Name();
}

Rect BoxOf(const Object& object) {
    std::optional<Rect> sprites;
    if (object.Size() == Vec2{})
        AddSpriteBounds(object, sprites);
    const Rect world = sprites.value_or(object.ToWorld().Bounds(object.LocalRect()));
    // World y grows upwards and screen y downwards, so the world's top left corner becomes the
    // minimum.
    return {Camera::Main->WorldToScreen({world.min.x, world.max.y}),
            Camera::Main->WorldToScreen({world.max.x, world.min.y})};
}

std::string WhatStopsTouch(const Object& object) {
    const Vec2 middle = BoxOf(object).Center();
    if (!Rect{{}, Screen::Size()}.Contains(middle))
        return fmt::format("it is off screen, at {:.0f} {:.0f}", middle.x, middle.y);

    const PointerTarget* receiver = PointerTarget::At(middle);
    // The receiver may sit on an ancestor, so a label inside a button is reached through the
    // button.
    if (receiver == object.FindInParents<PointerTarget>())
        return "";
    return receiver ? PathOf(receiver->Host()) + " would receive the touch" : "the touch would not reach it";
}

std::string WhatStopsTap(const Object& object) {
    const auto* button = dynamic_cast<Button*>(object.FindInParents<PointerTarget>());
    const std::string obstacle = WhatStopsTouch(object);
    return obstacle.empty() && button && !button->IsClickable() ? "it is disabled" : obstacle;
}

} // namespace Sight
