#pragma once

#include "Engine/Render/Cutout.h"
#include "Engine/Render/GraphicsDevice.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

// Shared textures for small pictures and letters, so that many of them are drawn in one call.
class Atlas {
public:
    // With software OpenGL, making a larger texture takes several frames; with smaller pages a busy frame spreads
    // over so many of them that it takes several times the calls.
    static constexpr int PAGE_SIZE = 1536;

    explicit Atlas(GraphicsDevice& device) : _device(device) {}

    // The cutout must fit on a page. A page is opened when none has room for it.
    Picture Add(const Cutout& cutout);
    // Null when no page has room for the cutout.
    std::optional<Picture> AddToOpenPages(const Cutout& cutout);
    // A plain white picture, for solid shapes.
    const Picture& White();
    std::size_t UsedPixels() const { return _usedPixels; }

private:
    static constexpr int COLUMN_WIDTH = 8;
    static constexpr int COLUMNS = PAGE_SIZE / COLUMN_WIDTH;

    struct Page {
        std::unique_ptr<Texture> texture;
        // How far down each column is taken.
        std::array<int, COLUMNS> skyline{};

        std::optional<glm::ivec2> Reserve(int width, int height);
    };

    Picture Place(const Cutout& cutout, Page& page, glm::ivec2 corner);

    GraphicsDevice& _device;
    std::vector<Page> _pages;
    std::optional<Picture> _white;
    std::size_t _usedPixels = 0;
};

} // namespace Engine
