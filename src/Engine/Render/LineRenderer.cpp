#include "Engine/Render/LineRenderer.h"

#include "Engine/Render/Painter.h"

namespace Engine {

namespace {

// The unit vector across the line at one of its points.
Vec2 AcrossAt(const std::vector<Vec2>& points, std::size_t index) {
    const Vec2 before = points[index] - points[index > 0 ? index - 1 : index];
    const Vec2 after = points[std::min(index + 1, points.size() - 1)] - points[index];
    const Vec2 along = Normalized(Normalized(before) + Normalized(after));
    return {-along.y, along.x};
}

} // namespace

Rect LineRenderer::WorldBounds() const {
    if (points.empty())
        return {};
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points)
        bounds = bounds.United(Rect::Around(point, Vec2(width)));
    return bounds;
}

void LineRenderer::Draw(Painter& painter) const {
    painter.SetSpace({});
    // A solid core between two strips that fade out over a pixel. A line thinner than that gets fainter instead.
    const float pixel = 1 / painter.PixelsPerUnit();
    const float core = std::max(width - pixel, 0.0f) / 2;
    const Pixel solid = painter.Ink(color.WithAlpha(color.a * std::min(width / pixel, 1.0f)));
    const std::array offsets{-core - pixel, -core, core, core + pixel};
    const std::array inks{Pixel{}, solid, solid, Pixel{}};

    for (std::size_t to = 1; to < points.size(); ++to) {
        const Vec2 acrossFrom = AcrossAt(points, to - 1);
        const Vec2 acrossTo = AcrossAt(points, to);
        for (std::size_t edge = 1; edge < offsets.size(); ++edge) {
            painter.Fill({points[to - 1] + acrossFrom * offsets[edge - 1], points[to] + acrossTo * offsets[edge - 1],
                          points[to] + acrossTo * offsets[edge], points[to - 1] + acrossFrom * offsets[edge]},
                         {inks[edge - 1], inks[edge - 1], inks[edge], inks[edge]});
        }
    }
}

} // namespace Engine
