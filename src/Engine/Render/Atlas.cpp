/*
 * Packs cutouts into large shared textures. Each page keeps a skyline of how far down its columns
 * are filled; Reserve finds a place on it and raises it, and Place then writes the pixels there.
 * Add tries the open pages in order and opens another when none has room.
 */
#include "Engine/Render/Atlas.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

// Takes the place where the piece lies highest and leaves the smallest gap above itself.
std::optional<glm::ivec2> Atlas::Page::Reserve(int width, int height) {
    // Rounds up to whole columns: a width of 10 takes two columns of 8.
    const int span = (width + COLUMN_WIDTH - 1) / COLUMN_WIDTH;
    std::optional<glm::ivec2> best;
    int bestCost = 0;
    for (int column = 0; column + span <= COLUMNS; ++column) {
        int top = 0;
        int taken = 0;
        for (int i = column; i < column + span; ++i) {
            top = std::max(top, skyline[i]);
            taken += skyline[i];
        }
        // Wasted space above the piece weighs four times its depth. Over columns filled to 0 and
        // 10 the cost is 20 + 4 * 10 = 60, so a level pair at 20, which costs 40, wins.
        const int cost = top * span + 4 * (top * span - taken);
        if (top + height <= PAGE_SIZE && (!best || cost < bestCost)) {
            best = {column * COLUMN_WIDTH, top};
            bestCost = cost;
        }
    }
    // Without a place the skyline stays as it was, so the caller can try another page.
    if (best)
        std::fill_n(skyline.begin() + best->x / COLUMN_WIDTH, span, best->y + height);
    return best;
}

Picture Atlas::Place(const Cutout& cutout, Page& page, glm::ivec2 corner) {
    _usedPixels += cutout.bitmap.pixels.size();
    return cutout.WriteTo(*page.texture, glm::ivec2(PAGE_SIZE), corner);
}

std::optional<Picture> Atlas::AddToOpenPages(const Cutout& cutout) {
    for (Page& page : _pages)
        if (const auto corner = page.Reserve(cutout.bitmap.width, cutout.bitmap.height))
            return Place(cutout, page, *corner);
    return std::nullopt;
}

Picture Atlas::Add(const Cutout& cutout) {
    if (auto picture = AddToOpenPages(cutout))
        return *picture;
    Page page{_device.CreateTexture(PAGE_SIZE, PAGE_SIZE)};
    const auto corner = page.Reserve(cutout.bitmap.width, cutout.bitmap.height);
    if (!corner)
        throw std::invalid_argument(fmt::format("A picture of {}x{} pixels is larger than an atlas page",
                                                cutout.bitmap.width, cutout.bitmap.height));
    // The page joins the list after its reservation has succeeded, so a picture that is too large
    // leaves no empty page behind.
    return Place(cutout, _pages.emplace_back(std::move(page)), *corner);
}

const Picture& Atlas::White() {
    if (!_white)
        _white = Add(Cutout(Bitmap(1, 1, {255, 255, 255, 255})));
    return *_white;
}

} // namespace Engine
