/*
 * Records a frame's triangles and works out in software what colour a point of it has.
 * DrawTriangles turns indices into corners, and ColorAt goes through the calls in drawing order,
 * blending whatever covers the point. BeginFrame drops the previous calls, so the queries concern
 * the current frame. Textures are bitmaps in memory that add their pixels to a total held by the
 * device.
 */
#include "Support/RecordingGraphics.h"

#include "Engine/Render/Ink.h"

#include <glm/vec4.hpp>

#include <optional>

using namespace Engine;

namespace {

class MemoryTexture : public Texture {
public:
    // Keeps a reference to the total and subtracts from it at the end, so the device must outlive
    // its textures.
    MemoryTexture(int width, int height, std::size_t& total) : _bitmap(width, height), _total(total) {
        _total += _bitmap.pixels.size();
    }
    ~MemoryTexture() override { _total -= _bitmap.pixels.size(); }

    void Write(int left, int top, const Bitmap& bitmap) override {
        for (int y = 0; y < bitmap.height; ++y)
            std::copy_n(&bitmap.At(0, y), bitmap.width, &_bitmap.At(left, top + y));
    }

    Pixel At(Vec2 uv) const {
        // Takes the nearest texel without filtering: in a texture 4 wide, u = 0.6 gives 2.4 and so
        // texel 2. A coordinate of 1 would fall past the last one.
        const glm::ivec2 texel = uv * Vec2(_bitmap.width, _bitmap.height);
        return _bitmap.At(texel.x, texel.y);
    }

private:
    Bitmap _bitmap;
    std::size_t& _total;
};

glm::vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// The colour of one triangle at the point, or nothing if the point is outside. Inverting the
// triangle's two edges gives the point's share of each, counted from corner 0.
std::optional<glm::vec4> Shade(const Texture* texture, const Vertex* corners, Vec2 point) {
    const Vec2 origin = corners[0].position;
    const Affine triangle{corners[1].position - origin, corners[2].position - origin, origin};
    const Vec2 share = triangle.Inverse().Point(point);
    if (share.x <= 0 || share.y <= 0 || share.x + share.y >= 1)
        return std::nullopt;

    // The weights add up to 1: a share of (0.25, 0.5) gives 0.25, 0.25 and 0.5.
    const std::array weights{1 - share.x - share.y, share.x, share.y};
    glm::vec4 color(0);
    Vec2 uv;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        color += Channels(ToColor(corners[i].color)) * weights[i];
        uv += corners[i].uv * weights[i];
    }
    // The cast holds because CreateTexture makes nothing but MemoryTexture.
    return texture ? color * Channels(ToColor(static_cast<const MemoryTexture*>(texture)->At(uv))) : color;
}

} // namespace

Color RecordingGraphics::ColorAt(Vec2 point) const {
    // Off any edge that two triangles might share.
    point += Vec2(0.137f, 0.291f);
    glm::vec4 color = Channels(_background);
    // Later triangles go over earlier ones. A colour with alpha 0.25 is added as it is to 0.75 of
    // what lies below, so it counts as already multiplied by its alpha.
    for (const Call& call : calls)
        for (std::size_t i = 0; i < call.corners.size(); i += 3)
            if (const auto over = Shade(call.texture, &call.corners[i], point))
                color = call.blend == Blend::Replace ? *over : *over + color * (1 - over->a);
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b)};
}

Rect RecordingGraphics::DrawnBounds() const {
    std::optional<Rect> bounds;
    for (const Call& call : calls) {
        for (const Vertex& corner : call.corners) {
            const Rect point{corner.position, corner.position};
            // The first corner starts the box; starting from an empty Rect would pull the origin
            // into it.
            bounds = bounds.value_or(point).United(point);
        }
    }
    return bounds.value_or(Rect{});
}

std::vector<RecordingGraphics::Rasterized> RecordingGraphics::RasterizedSoFar() const {
    const std::scoped_lock lock(_mutex);
    return _rasterized;
}

Vec2 RecordingGraphics::BeginFrame(Color background) {
    calls.clear();
    _background = background;
    return frameSize;
}

std::unique_ptr<Texture> RecordingGraphics::CreateTexture(int width, int height) {
    return std::make_unique<MemoryTexture>(width, height, _texturePixels);
}

void RecordingGraphics::DrawTriangles(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                                      std::span<const int> indices) {
    Call& call = calls.emplace_back(Call{texture, blend});
    for (const int index : indices)
        call.corners.push_back(vertices[index]);
}

Bitmap RecordingGraphics::RasterizeSvg(const std::filesystem::path& file, int width, int height) {
    Bitmap bitmap(width, height);
    // A picture 4 wide has the reds 0, 64, 128 and 192, so the values stay below 256 and fit a
    // byte.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 256 / width), static_cast<std::uint8_t>(y * 256 / height),
                               0, 255};
    const std::scoped_lock lock(_mutex);
    _rasterized.push_back({file.stem().string(), width, std::this_thread::get_id() == _mainThread});
    return bitmap;
}

GlyphBitmap RecordingGraphics::RasterizeGlyph(char32_t /*letter*/, int pixelsPerEm) {
    // At 50 pixels per em the block is 25 by 36, with an offset of -36.
    const int height = pixelsPerEm * 72 / 100;
    return {Bitmap(pixelsPerEm / 2, height, {255, 255, 255, 255}), 0, -height};
}
