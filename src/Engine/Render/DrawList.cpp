/*
 * Walks the object tree and lists the renderers that touch an area, sorted for drawing. Visit
 * copies the context from above, lets the object's live components change it through Apply, adds
 * the object's renderers with the result, and passes it on to the children. Changes therefore
 * reach down the tree but not across to siblings.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

namespace {

constexpr std::size_t RESERVED_ITEMS = 1024;

constexpr float PRESSED_SHRINK = 0.06f;
// In canvas units: wide buttons shrink by no more than this.
constexpr float PRESSED_SHRINK_LIMIT = 24;
constexpr Color PRESSED_TINT{0.86f, 0.84f, 0.88f};
constexpr Color DISABLED_TINT{0.93f, 0.93f, 0.93f};
// A button that is this large both ways is a backdrop that takes touches, and always looks the same.
constexpr float BACKDROP_SIZE = 800;

} // namespace

DrawList::DrawList() {
    _items.reserve(RESERVED_ITEMS);
}

std::span<const DrawList::Item> DrawList::Collect(const Object& root, const Rect& area) {
    _area = area;
    _items.clear();
    Visit(root, {});
    // The place in the hierarchy is unique, so renderers of equal sorting keep the order of the
    // walk, parents before children.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        return a.sorting != b.sorting ? a.sorting < b.sorting : a.placeInHierarchy < b.placeInHierarchy;
    });
    return _items;
}

void DrawList::Visit(const Object& object, const Context& above) {
    // Returning here leaves out the whole subtree as well.
    if (!object.IsActiveInHierarchy() || object.IsHidden() || object.Scale().x == 0 || object.Scale().y == 0)
        return;
    Context context = above;
    // The context is completed before any renderer is added, so a group or button also affects
    // graphics that come before it among the components.
    for (const auto& component : object.Components())
        if (component->IsLive())
            Apply(*component, context);
    AddRenderers(object, context);

    // A disabled button's sprite replaces the graphics on its own object, not those of its
    // children.
    context.look.substitute = {};
    for (const auto& child : object.Children())
        Visit(*child, context);
}

void DrawList::Apply(Component& component, Context& context) {
    switch (component.RoleInDrawing()) {
    case DrawRole::Canvas: context.sorting = static_cast<const Canvas&>(component).SortingUnder(context.sorting); break;
    case DrawRole::CanvasGroup: {
        const auto& group = static_cast<const CanvasGroup&>(component);
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
        context.look.tint.a *= Clamp01(group.alpha);
        // Once a group lets touches through, a group further down cannot take that back.
        context.letsTouchesThrough = context.letsTouchesThrough || !group.catchesTouches;
        break;
    }
    // A button is a pointer target too. The nearest target above a graphic replaces those further
    // up.
    case DrawRole::Button: ApplyButton(static_cast<const Button&>(component), context.look); [[fallthrough]];
    case DrawRole::PointerTarget: context.target = &static_cast<PointerTarget&>(component); break;
    default: break;
    }
}

// Changes the look for a pressed or disabled button; an enabled one at rest leaves it as it is.
void DrawList::ApplyButton(const Button& button, Look& look) {
    const float depression = button.Depression();
    if (button.interactable && depression == 0)
        return;
    const Rect rect = button.Host().LocalRect();
    if (std::min(rect.Size().x, rect.Size().y) >= BACKDROP_SIZE)
        return;

    if (!button.interactable && button.disabledSprite) {
        look.substitute = button.disabledSprite;
    } else if (!button.interactable) {
        look.greyed = true;
        look.tint = look.tint * DISABLED_TINT;
    }
    const float longestSide = std::max({rect.Size().x, rect.Size().y, 1.0f});
    // A side of 200 shrinks by the full 6%, or 12 units; a side of 600 by 24 / 600 = 4%, or 24
    // units. The lower bound of 1 above avoids dividing by zero.
    const float shrink = depression * std::min(PRESSED_SHRINK, PRESSED_SHRINK_LIMIT / longestSide);
    const Vec2 center = button.Host().LocalToWorld(rect.Center());
    // Moving by center * shrink makes up for scaling about the origin, so the button's centre
    // stays in place.
    look.distortion = look.distortion * Affine::From(center * shrink, 0, Vec2(1 - shrink));
    look.tint = look.tint * Lerp(Color::White(), PRESSED_TINT, depression);
}

void DrawList::AddRenderers(const Object& object, const Context& context) {
    for (const auto& component : object.Components()) {
        const DrawRole role = component->IsLive() ? component->RoleInDrawing() : DrawRole::None;
        if (role != DrawRole::WorldRenderer && role != DrawRole::Graphic)
            continue;
        const auto& renderer = static_cast<const Renderer&>(*component);
        const Rect bounds = renderer.WorldBounds();
        if (!bounds.Overlaps(_area))
            continue;

        if (role == DrawRole::WorldRenderer) {
            // World renderers bring their own sorting, and take no look or touch target from the
            // context.
            _items.push_back({&renderer, static_cast<const WorldRenderer&>(renderer).sorting, _items.size(), bounds});
        } else {
            // A graphic on the target's own object catches touches even without its flag. One on a
            // child needs the flag, and then reports to the same target.
            const bool catches = static_cast<const Graphic&>(renderer).catchesTouches ||
                                 (context.target && &context.target->Host() == &object);
            _items.push_back({&renderer, context.sorting, _items.size(), bounds, context.look,
                              catches && !context.letsTouchesThrough, context.target});
        }
    }
}

} // namespace Engine
