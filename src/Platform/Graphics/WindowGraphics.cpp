/*
 * Turns the engine's drawing calls into calls on the window's SDL renderer, and its requests for
 * pictures and letters into bitmaps. Bitmaps are made without the renderer and reach it through
 * WindowTexture::Write(). Creating a texture or drawing asks the window for its renderer, which
 * opens a headless window on first use.
 */
#include "Platform/Graphics/WindowGraphics.h"

#include "Engine/Failure.h"
#include "Platform/Graphics/Surface.h"
#include "Platform/Graphics/Typeface.h"
#include "Platform/Graphics/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

namespace Platform {

using namespace Engine;

namespace {

// Pictures are made in large blocks that live only until they are in a texture. Blocks from this size on go back to
// the system when they are freed, instead of staying in the heap of the thread that made them.
constexpr int LARGE_BLOCK = 256 * 1024;

// Software OpenGL fills about a fifth faster from this order of the channels than from that of a Bitmap.
constexpr SDL_PixelFormatEnum TEXTURE_FORMAT = SDL_PIXELFORMAT_BGRA32;

// A texture that is filled in parts through Write(). SDL destroys a renderer's textures together
// with it, so a WindowTexture has to go before the window does.
class WindowTexture final : public Texture {
public:
    WindowTexture(SDL_Renderer* renderer, int width, int height)
        : _texture(SDL_CreateTexture(renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STATIC, width, height),
                   SDL_DestroyTexture) {
        if (!_texture)
            throw FatalError(fmt::format("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError()));
        SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
    }

    SDL_Texture* Get() const { return _texture.get(); }

    void Write(int left, int top, const Bitmap& bitmap) override {
        const SDL_Rect area{left, top, bitmap.width, bitmap.height};
        // The bitmap is const, so red and blue change places in a copy, to match TEXTURE_FORMAT.
        // The rows lie end to end, which makes the pitch the width times the size of a Pixel.
        std::vector<Pixel> pixels = bitmap.pixels;
        for (Pixel& pixel : pixels)
            std::swap(pixel.r, pixel.b);
        SDL_UpdateTexture(Get(), &area, pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    }

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _texture;
};

// Anything but Replace gives source + destination * (1 - source alpha), so colours must come
// already multiplied by their alpha. White at half strength is (0.5, 0.5, 0.5, 0.5) and turns
// black into 0.5; left at 1 it would turn it fully white.
SDL_BlendMode ModeOf(Blend blend) {
    if (blend == Blend::Replace)
        return SDL_BLENDMODE_NONE;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

WindowGraphics::WindowGraphics(Window& window, const std::filesystem::path& typeface)
    : _window(window), _typeface(std::make_unique<Typeface>(typeface)),
      _pictureFormat(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32), SDL_FreeFormat) {
    // This holds for the whole process. Setting the threshold also stops glibc from raising it by
    // itself, as it otherwise does when large mapped blocks are freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
}

WindowGraphics::~WindowGraphics() = default;

bool WindowGraphics::IsWatched() const {
    return !_window.IsHeadless();
}

Vec2 WindowGraphics::BeginFrame(Color background) {
    return _window.Clear(background);
}

std::unique_ptr<Texture> WindowGraphics::CreateTexture(int width, int height) {
    return std::make_unique<WindowTexture>(_window.Renderer(), width, height);
}

void WindowGraphics::DrawTriangles(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
    // The cast is not checked, so the texture must come from CreateTexture() of this class. Null
    // means plain vertex colours.
    SDL_Texture* source = texture ? static_cast<const WindowTexture*>(texture)->Get() : nullptr;
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
    // Both keep it between calls, so it is set anew for each draw.
    if (source)
        SDL_SetTextureBlendMode(source, ModeOf(blend));
    else
        SDL_SetRenderDrawBlendMode(_window.Renderer(), ModeOf(blend));

    // The colours are read in place as SDL_Color, so a Pixel has to match it in size and in the
    // order of its channels.
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int STRIDE = sizeof(Vertex);
    // SDL steps from the first vertex by the size of a Vertex to find each position, colour and
    // texture coordinate. front() needs a vertex to exist, so an empty span must not get here.
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(_window.Renderer(), source, &first.position.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x, STRIDE,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

Bitmap WindowGraphics::RasterizeSvg(const std::filesystem::path& file, int width, int height) {
    // The temporary surface lives until the end of the statement, so its pixels are still there
    // while ToBitmap() reads them.
    return ToBitmap(*LoadSvg(file, width, height));
}

GlyphBitmap WindowGraphics::RasterizeGlyph(char32_t letter, int pixelsPerEm) {
    return _typeface->Rasterize(letter, pixelsPerEm);
}

float WindowGraphics::Advance(char32_t letter, char32_t next) {
    return _typeface->Advance(letter, next);
}

} // namespace Platform
