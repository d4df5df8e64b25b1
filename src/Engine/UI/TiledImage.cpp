/*
 * Fills the rectangle from left to right with copies of one picture, cutting the first at the
 * scroll offset and the last at the right edge.
 */
#include "Engine/UI/TiledImage.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void TiledImage::Draw(Painter& painter) const {
    const Rect rect = Host().LocalRect();
    // At zero height the tiles would have no width and the loop would never end.
    if (!sprite || rect.Size().y < 1)
        return;
    const float scale = rect.Size().y / sprite.Size().y;
    const float tileWidth = sprite.Size().x * scale;
    const Picture& picture = painter.PictureOf(sprite, scale);

    // A scroll of -0.25 gives 0.75, so the first piece shows the picture's last quarter.
    float start = glm::fract(scroll);
    float left = rect.min.x;
    while (left < rect.max.x) {
        const float right = std::min(left + (1 - start) * tileWidth, rect.max.x);
        painter.Draw(picture, {{left, rect.min.y}, {right, rect.max.y}}, painter.Ink(color),
                     {{start, 0}, {std::min(start + (right - left) / tileWidth, 1.0f), 1}});
        left = right;
        start = 0;
    }
}

} // namespace Engine
