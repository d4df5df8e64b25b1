#include "Engine/Render/Atlas.h"

namespace Engine {

// Takes the place where the piece lies highest and leaves the smallest gap above itself.
std::optional<glm::ivec2> Atlas::Page::Reserve(int width, int height) {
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
        const int cost = top * span + 4 * (top * span - taken);
        if (top + height <= PAGE_SIZE && (!best || cost < bestCost)) {
            best = {column * COLUMN_WIDTH, top};
            bestCost = cost;
        }
    }
    if (best)
        std::fill_n(skyline.begin() + best->x / COLUMN_WIDTH, span, best->y + height);
    return best;
}

Picture Atlas::Add(const Cutout& cutout) {
    _usedPixels += cutout.bitmap.pixels.size();
    for (std::size_t index = 0;; ++index) {
        if (index == _pages.size())
            _pages.push_back({_device.CreateTexture(PAGE_SIZE, PAGE_SIZE)});
        Page& page = _pages[index];
        if (const auto corner = page.Reserve(cutout.bitmap.width, cutout.bitmap.height))
            return cutout.WriteTo(*page.texture, glm::ivec2(PAGE_SIZE), *corner);
    }
}

const Picture& Atlas::White() {
    if (!_white)
        _white = Add(Cutout(Bitmap(1, 1, {255, 255, 255, 255})));
    return *_white;
}

} // namespace Engine
