#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Component.h"

#include <compare>

namespace Engine {

class Painter;

// The game is drawn in Default. UI lies over all of that, and System, for ads and forms, over everything.
enum class SortingLayer { Default, UI, System };

// One draw order covers the world and the canvases: layer, then order, then place in the hierarchy.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the checker mistakes the defaulted comparison's zero for a pointer
    auto operator<=>(const Sorting&) const = default;
};

// A component that draws something while it is live.
class Renderer : public Component {
public:
    Color color;

    // The box around what it draws, in the world.
    virtual Rect WorldBounds() const = 0;

private:
    friend class Stage;

    // The painter is set to the space of the renderer's object.
    virtual void Draw(Painter& painter) const = 0;
    // Called in place of Draw while the renderer is just out of view.
    virtual void Anticipate(Painter& /*painter*/) const {}
};

// A renderer that has a place of its own in the draw order.
class WorldRenderer : public Renderer {
public:
    Sorting sorting;

private:
    DrawRole RoleInDrawing() const override { return DrawRole::WorldRenderer; }
};

} // namespace Engine
