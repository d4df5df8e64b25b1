/*
 * Draws a sprite in the world through the Painter, with its material's effect. Additive only
 * changes the ink, Grill fades a second picture in over the first, and Shine lays a shaded
 * silhouette over it. Draw and WorldBounds share Placement, so a flipped sprite and its box agree.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Object.h"

namespace Engine {

namespace {

constexpr float UNITS_PER_PIXEL = 1 / Sprite::PIXELS_PER_UNIT;

constexpr glm::ivec2 SHINE_CELLS{48, 16};
constexpr float SHINE_SLANT = 0.4f;
constexpr float SHINE_HALF_WIDTH = 0.16f;

float Bump(float offset, float halfWidth) {
    return glm::smoothstep(0.0f, 1.0f, 1 - std::abs(offset) / halfWidth);
}

// A broad band with a thin one in its wake, which leave a gleam behind them.
float ShineAt(float place, float progress) {
    // The broad band starts and ends outside the picture. At progress 1 its centre is at 0.58 of
    // the way across, and the thin band's, 0.2 behind, is at 0.38.
    const float offset = place - Lerp(-SHINE_HALF_WIDTH, 1 + 2 * SHINE_HALF_WIDTH, progress / 2);
    const float bands = Bump(offset, SHINE_HALF_WIDTH) + 0.55f * Bump(offset + 0.2f, SHINE_HALF_WIDTH / 3);
    return Lerp(0.2f * InverseLerp(0, -SHINE_HALF_WIDTH, offset), 0.88f, bands);
}

} // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, int order) : sprite(sprite) {
    sorting.order = order;
}

Affine SpriteRenderer::Placement() const {
    Affine placement = Host().ToWorld();
    // Only the x axis turns around, so the sprite is mirrored about its pivot and stays in place.
    if (flipX)
        placement.x = -placement.x;
    return placement;
}

Rect SpriteRenderer::WorldBounds() const {
    return Placement().Bounds(sprite.Bounds());
}

void SpriteRenderer::Anticipate(Painter& painter) const {
    if (sprite)
        painter.Prepare(sprite, UNITS_PER_PIXEL);
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (!sprite)
        return;
    painter.SetSpace(Placement());
    const Pixel ink = material._effect == Material::Effect::Additive ? painter.Glow(color) : painter.Ink(color);
    painter.Draw(painter.PictureOf(sprite, UNITS_PER_PIXEL), sprite.Bounds(), ink);

    if (material._effect == Material::Effect::Shine) {
        DrawShine(painter);
    } else if (material._effect == Material::Effect::Grill) {
        // Without an overlay, the plain sprite drawn above is all that shows.
        if (const Picture* grilled = painter.OverlayOf(sprite, UNITS_PER_PIXEL, Finish::Grilled))
            painter.Draw(*grilled, sprite.Bounds(), painter.Ink(color.WithAlpha(color.a * material._progress)));
    }
}

void SpriteRenderer::DrawShine(Painter& painter) const {
    const Picture* silhouette = painter.OverlayOf(sprite, UNITS_PER_PIXEL, Finish::Silhouette);
    if (!silhouette)
        return;
    const Rect bounds = sprite.Bounds();
    const Vec2 across{1, -SHINE_SLANT};
    // The top left and bottom right corners are the extremes along the slant. A box from (0, 0) to
    // (2, 1) gives -0.4 and 2, which become places 0 and 1.
    const float start = glm::dot({bounds.min.x, bounds.max.y}, across);
    const float end = glm::dot({bounds.max.x, bounds.min.y}, across);
    const Color shine = material._shineColor;
    painter.DrawShaded(silhouette, bounds, SHINE_CELLS, [&](Vec2 point) {
        const float strength = ShineAt(InverseLerp(start, end, glm::dot(point, across)), material._progress);
        return painter.Ink(shine.WithAlpha(shine.a * color.a * strength));
    });
}

} // namespace Engine
