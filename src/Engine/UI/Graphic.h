#pragma once

#include "Engine/Render/Renderer.h"

namespace Engine {

// A renderer that fills its object's rectangle and is sorted by the canvas above it.
class Graphic : public Renderer {
public:
    // A touch stops at the topmost graphic that catches it, seen or not, and goes to the nearest PointerTarget on
    // or above that graphic's object. The graphic on a PointerTarget's own object always catches.
    bool catchesTouches = false;

    Rect WorldBounds() const override;

private:
    DrawRole RoleInDrawing() const override { return DrawRole::Graphic; }
};

} // namespace Engine
