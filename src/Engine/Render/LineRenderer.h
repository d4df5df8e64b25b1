#pragma once

#include "Engine/Render/Renderer.h"

#include <vector>

namespace Engine {

// Draws a smooth-edged line through points of the world.
class LineRenderer : public WorldRenderer {
public:
    std::vector<Vec2> points;
    float width = 0.05f;

    Rect WorldBounds() const override;

private:
    void Draw(Painter& painter) const override;
};

} // namespace Engine
