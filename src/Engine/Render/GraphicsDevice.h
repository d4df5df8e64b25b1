#pragma once

#include "Engine/Math.h"
#include "Engine/Render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Engine {

// Pixels on the device, smoothly filtered. Textures and vertices hold colours multiplied by their alpha, so a
// colour without any alpha adds its light to what lies under it.
class Texture {
public:
    virtual ~Texture() = default;

    virtual void Write(int left, int top, const Bitmap& bitmap) = 0;
};

struct Vertex {
    // In the frame's pixels, from the top left.
    Vec2 position;
    Pixel color;
    // In shares of the texture, from the top left.
    Vec2 uv;
};

enum class Blend { Over, Replace };

// A white letter, and where its top left corner lies from the pen on the baseline, with y down.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

// What the engine needs in order to draw. The host shows the frame once Runtime::Draw has returned.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // Whether somebody watches frame after frame, which makes it worth preparing pictures ahead.
    virtual bool IsWatched() const = 0;

    // Clears the frame and returns its size in pixels. It has the shape of the game's screen.
    virtual Vec2 BeginFrame(Color background) = 0;
    virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;
    // Without a texture the triangles have the colours of their corners.
    virtual void DrawTriangles(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;

    // The drawing stretched to exactly that size, with plain alpha. Any thread may call it. Throws FatalError.
    virtual Bitmap RasterizeSvg(const std::filesystem::path& file, int width, int height) = 0;

    virtual GlyphBitmap RasterizeGlyph(char32_t letter, int pixelsPerEm) = 0;
    // How far the pen moves from `letter` to `next`, in ems, with their kerning. `next` is 0 at the end of a line.
    virtual float Advance(char32_t letter, char32_t next) = 0;
};

} // namespace Engine
