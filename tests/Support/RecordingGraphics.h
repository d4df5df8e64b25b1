#pragma once

#include "Engine/Render/GraphicsDevice.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A graphics device that keeps the last frame's calls and can tell the colour of any point of it.
//
// Whatever the file, a picture is opaque, with red rising from left to right and green from top to bottom, so a
// colour tells which part of it shows. A letter is a block half an em wide, and only "AV" is kerned, by a tenth.
class RecordingGraphics : public Engine::GraphicsDevice {
public:
    struct Call {
        const Engine::Texture* texture;
        Engine::Blend blend;
        // Three to a triangle.
        std::vector<Engine::Vertex> corners;
    };

    struct Rasterized {
        std::string name;
        int width;
        bool onMainThread;
    };

    Engine::Vec2 frameSize{1920, 1080};
    bool watched = false;
    std::vector<Call> calls;

    Engine::Color ColorAt(Engine::Vec2 point) const;
    // The box around all that was drawn.
    Engine::Rect DrawnBounds() const;
    std::vector<Rasterized> RasterizedSoFar() const;
    std::size_t TexturePixels() const { return _texturePixels; }

    bool IsWatched() const override { return watched; }
    Engine::Vec2 BeginFrame(Engine::Color background) override;
    std::unique_ptr<Engine::Texture> CreateTexture(int width, int height) override;
    void DrawTriangles(const Engine::Texture* texture, Engine::Blend blend, std::span<const Engine::Vertex> vertices,
                       std::span<const int> indices) override;
    Engine::Bitmap RasterizeSvg(const std::filesystem::path& file, int width, int height) override;
    Engine::GlyphBitmap RasterizeGlyph(char32_t letter, int pixelsPerEm) override;
    float Advance(char32_t letter, char32_t next) override { return letter == 'A' && next == 'V' ? 0.4f : 0.5f; }

private:
    Engine::Color _background;
    std::size_t _texturePixels = 0;
    std::thread::id _mainThread = std::this_thread::get_id();
    mutable std::mutex _mutex;
    std::vector<Rasterized> _rasterized;
};
