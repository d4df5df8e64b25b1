#include "Engine/UI/Image.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Object.h"

namespace Engine {

namespace {

// Draws a part of the picture, leaving out what lies to the right of `edge`.
void DrawUpTo(float edge, Painter& painter, const Picture& picture, Rect rect, Pixel ink, Rect part) {
    if (rect.min.x >= std::min(rect.max.x, edge) || rect.min.y >= rect.max.y)
        return;
    if (edge < rect.max.x) {
        part.max.x = part.PointAt(rect.ShareOf({edge, 0})).x;
        rect.max.x = edge;
    }
    painter.Draw(picture, rect, ink, part);
}

void DrawSliced(float edge, Painter& painter, Sprite sprite, const Rect& middle, const Rect& rect, Pixel ink) {
    const Vec2 size = sprite.Size();
    // In a rectangle too small for them the borders shrink, both ways alike so that corners stay round.
    const Vec2 room = rect.Size() / glm::max(size - middle.Size(), 1.0f);
    const float scale = std::min({room.x, room.y, 1.0f});
    const std::array places{rect.min, rect.min + middle.min * scale, rect.max - (size - middle.max) * scale, rect.max};
    // A middle of no width still has the one line of pixels to stretch.
    const Vec2 sliver(0.01f);
    const std::array shares{Vec2(0), (middle.min - sliver) / size, (middle.max + sliver) / size, Vec2(1)};

    const Picture& picture = painter.PictureOf(sprite, scale);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            DrawUpTo(edge, painter, picture, cell(places), ink, cell(shares));
        }
    }
}

} // namespace

void Image::SetNativeSize() {
    if (sprite)
        Host().SetSize(sprite.Size());
}

void Image::Draw(Painter& painter) const {
    const Sprite shown = painter.CurrentLook().substitute ? painter.CurrentLook().substitute : sprite;
    Rect rect = Host().LocalRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || fill <= 0)
        return;
    if (shown && preserveAspect) {
        const Vec2 room = rect.Size() / shown.Size();
        rect = Rect::Around(rect.Center(), shown.Size() * std::min(room.x, room.y));
    }

    const float edge = fill < 1 ? Lerp(rect.min.x, rect.max.x, fill) : rect.max.x;
    const Pixel ink = painter.Ink(color);
    if (!shown) {
        painter.Fill({rect.min, {edge, rect.max.y}}, ink);
    } else if (const std::optional<Rect>& middle = SpriteAsset::Of(shown).middle; middle && !preserveAspect) {
        DrawSliced(edge, painter, shown, *middle, rect, ink);
    } else {
        const Vec2 stretch = rect.Size() / shown.Size();
        DrawUpTo(edge, painter, painter.PictureOf(shown, std::max(stretch.x, stretch.y)), rect, ink, Painter::WHOLE);
    }
}

} // namespace Engine
