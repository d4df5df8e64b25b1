/*
 * Prepares a bitmap for a shared texture and describes where it ended up. The constructor finds
 * the visible part, notes which share of the source it covers, and copies it with a border;
 * WriteTo uploads the result and returns texture coordinates that leave the border out.
 */
#include "Engine/Render/Cutout.h"

#include "Engine/Render/GraphicsDevice.h"

namespace Engine {

namespace {

constexpr int FRAME = 1;

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 101 at alpha 128 gives 51, not 50.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

} // namespace

Cutout::Cutout(const Bitmap& source) {
    const glm::ivec2 size{source.width, source.height};
    glm::ivec2 first = size;
    glm::ivec2 last{-1, -1};
    opaque = true;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int alpha = source.At(x, y).a;
            // The rasteriser's rounding leaves a trace of transparency in solid gradients.
            opaque = opaque && alpha >= 250;
            if (alpha > 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    // Nothing was visible, so a small blank bitmap stands in, with no pixels inside its frame.
    if (last.x < 0) {
        bitmap = Bitmap(2 * FRAME, 2 * FRAME);
        opaque = false;
        return;
    }

    // One blank pixel stays all round, for the edge to fade into.
    first = glm::max(first - 1, 0);
    last = glm::min(last + 1, size - 1);
    // Rows count down but the area counts up, hence the swap in y. If columns and rows 3 to 5 of a
    // 10x10 source are visible, 2 to 6 are kept, and the area runs from (0.2, 0.3) to (0.7, 0.8).
    area = {Vec2(first.x, size.y - last.y - 1) / Vec2(size), Vec2(last.x + 1, size.y - first.y) / Vec2(size)};

    bitmap = Bitmap(last.x - first.x + 1 + 2 * FRAME, last.y - first.y + 1 + 2 * FRAME);
    for (int y = 0; y < bitmap.height; ++y) {
        // Clamping repeats the outermost row in the frame; the columns below do the same.
        const int row = std::clamp(first.y + y - FRAME, first.y, last.y);
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.At(x, y) = Premultiplied(source.At(std::clamp(first.x + x - FRAME, first.x, last.x), row));
    }
}

Picture Cutout::WriteTo(Texture& texture, glm::ivec2 textureSize, glm::ivec2 corner) const {
    texture.Write(corner.x, corner.y, bitmap);
    // The bottom has the larger y, because texture rows run downwards.
    const Vec2 bottomLeft = corner + glm::ivec2(FRAME, bitmap.height - FRAME);
    const Vec2 topRight = corner + glm::ivec2(bitmap.width - FRAME, FRAME);
    return {&texture, area, {bottomLeft / Vec2(textureSize), topRight / Vec2(textureSize)}, opaque};
}

} // namespace Engine
