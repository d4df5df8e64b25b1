#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Ref.h"

#include <optional>

namespace Engine {

// Gives the graphics on and below its object their place in the draw order.
class Canvas : public Component {
public:
    // Without an order of its own a canvas is drawn as part of the one above it. So too for the layer.
    std::optional<int> order;
    std::optional<SortingLayer> layer;

    explicit Canvas(std::optional<int> order = {}) : order(order) {}

    Sorting EffectiveSorting() const;
    Sorting SortingUnder(Sorting above) const;

private:
    DrawRole RoleInDrawing() const override { return DrawRole::Canvas; }
};

// A canvas that covers the camera's view and moves with it, so its objects have true world positions.
// Its rectangle is the smallest of the screen's shape that holds the reference size.
class ScreenCanvas : public Canvas {
public:
    static inline const Vec2 REFERENCE_SIZE{1920, 1080};

    using Canvas::Canvas;

    // Converts between screen pixels and the space of an object on a screen canvas.
    static Vec2 ScreenToLocal(Ref<Object> object, Vec2 screenPoint);
    static Vec2 LocalToScreen(Ref<Object> object, Vec2 localPoint);

    // The runtime calls this at the end of every frame.
    static void FitAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Fit();
};

} // namespace Engine
