#pragma once

#include "Engine/Render/GraphicsDevice.h"

struct SDL_PixelFormat;

namespace Platform {

class Typeface;
class Window;

// The engine's graphics device: it draws into a window, and writes in one typeface.
class WindowGraphics final : public Engine::GraphicsDevice {
public:
    // Where the build puts the typeface, from the folder of the programs.
    static constexpr const char* TYPEFACE_FILE = "fonts/Dosis-ExtraBold.otf";

    // The window outlives the device. Throws FatalError when the typeface cannot be read.
    WindowGraphics(Window& window, const std::filesystem::path& typeface);
    ~WindowGraphics() override;

    bool IsWatched() const override;
    Engine::Vec2 BeginFrame(Engine::Color background) override;
    std::unique_ptr<Engine::Texture> CreateTexture(int width, int height) override;
    void DrawTriangles(const Engine::Texture* texture, Engine::Blend blend, std::span<const Engine::Vertex> vertices,
                       std::span<const int> indices) override;
    Engine::Bitmap RasterizeSvg(const std::filesystem::path& file, int width, int height) override;
    Engine::GlyphBitmap RasterizeGlyph(char32_t letter, int pixelsPerEm) override;
    float Advance(char32_t letter, char32_t next) override;

private:
    Window& _window;
    std::unique_ptr<Typeface> _typeface;
    // The pictures' pixel format, which the surfaces of all threads share and count. Held from the start, it is made
    // before any thread that makes pictures, and never goes with one of their surfaces.
    std::unique_ptr<SDL_PixelFormat, void (*)(SDL_PixelFormat*)> _pictureFormat;
};

} // namespace Platform
