/*
 * Supplies letter widths and pictures, made on first request and then kept. Find has the device
 * rasterise a letter, pads it, swells it if the outline is wanted, and stores it in the atlas with
 * a rectangle in ems. Callers choose the size through SizeFor, so that nearby text sizes share the
 * same pictures.
 */
#include "Engine/Render/Font.h"

namespace Engine {

namespace {

// Must stay in ascending order, since SizeFor takes the first that is large enough.
constexpr std::array SIZES{24, 34, 48, 68, 96, 136, 192, 272};
// Letters seldom lie on whole pixels. Small ones stay crisp all the same when they are shrunk from finer ones.
constexpr float SMALL_TEXT = 40;
constexpr float SMALL_TEXT_FINENESS = 1.35f;

// The letter fills the upper 32 bits and the detail the lower, so different pairs cannot collide.
std::uint64_t KeyOf(char32_t letter, std::uint32_t detail) {
    return std::uint64_t{letter} << 32U | detail;
}

GlyphBitmap Padded(const GlyphBitmap& glyph, int margin) {
    const Bitmap& source = glyph.bitmap;
    Bitmap padded(source.width + 2 * margin, source.height + 2 * margin, {255, 255, 255, 0});
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
            padded.At(x + margin, y + margin).a = source.At(x, y).a;
    // Left and top move out by the margin, so the letter itself stays where it was.
    return {std::move(padded), glyph.left - margin, glyph.top - margin};
}

// True for a visible pixel with a neighbour that is not solid. It reads all four neighbours, so
// the pixel must not lie on the bitmap's border.
bool IsOnEdge(const Bitmap& bitmap, int x, int y) {
    const auto solid = [&](int dx, int dy) { return bitmap.At(x + dx, y + dy).a == 255; };
    return bitmap.At(x, y).a > 0 && !(solid(-1, 0) && solid(1, 0) && solid(0, -1) && solid(0, 1));
}

// Rolls a disc along the letter's edge, which needs a blank margin of `reach`, the radius rounded up.
Bitmap Swollen(const Bitmap& letter, float radius, int reach) {
    std::vector<int> disc;
    // Positive inside the radius and negative outside. With radius 2.4, a solid pixel gives full
    // alpha at distance 2 and about 102 at distance 3, which smooths the rim.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            disc.push_back(static_cast<int>((radius - Length(Vec2(dx, dy))) * 255));

    Bitmap swollen = letter;
    const auto stamp = [&](int x, int y) {
        const int coverage = letter.At(x, y).a;
        auto depth = disc.begin();
        for (int row = y - reach; row <= y + reach; ++row) {
            for (int column = x - reach; column <= x + reach; ++column) {
                std::uint8_t& alpha = swollen.At(column, row).a;
                // The present alpha is the lower limit, so overlapping stamps keep the strongest
                // value.
                alpha = static_cast<std::uint8_t>(std::clamp<int>(*depth++ + coverage, alpha, 255));
            }
        }
    };
    for (int y = reach; y < letter.height - reach; ++y)
        for (int x = reach; x < letter.width - reach; ++x)
            if (IsOnEdge(letter, x, y))
                stamp(x, y);
    return swollen;
}

} // namespace

int Font::SizeFor(float pixelsPerEm) {
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm, SMALL_TEXT) * SMALL_TEXT_FINENESS);
    // The search ends before the last size, which thus serves anything larger. Text of 20 pixels
    // wants 27 and gets 34; 300 gets 272.
    return *std::find_if(SIZES.begin(), SIZES.end() - 1, [&](int size) { return static_cast<float>(size) >= wanted; });
}

float Font::Advance(char32_t letter, char32_t next) {
    // The advance depends on the letter that follows, so the pair is the key.
    const auto [entry, isNew] = _advances.try_emplace(KeyOf(letter, next));
    if (isNew)
        entry->second = _device.Advance(letter, next);
    return entry->second;
}

const Glyph& Font::Find(char32_t letter, int size, bool outline) {
    // The lowest bit tells outline from plain: size 48 gives 96 or 97. References to map entries
    // stay valid as the map grows.
    const auto [entry, isNew] = _glyphs.try_emplace(KeyOf(letter, size * 2 + (outline ? 1 : 0)));
    if (isNew) {
        const auto em = static_cast<float>(size);
        const int reach = static_cast<int>(std::ceil(OUTLINE_WIDTH * em));
        // One pixel more than the outline's reach keeps the rim blank. Plain letters get the same
        // margin.
        GlyphBitmap glyph = Padded(_device.RasterizeGlyph(letter, size), reach + 1);
        if (outline)
            glyph.bitmap = Swollen(glyph.bitmap, OUTLINE_WIDTH * em, reach);
        // The device's top counts downwards, while the rectangle counts up from the baseline: a
        // top of -20 and a height of 24 span -4 to 20.
        const Vec2 bottomLeft(glyph.left, -glyph.top - glyph.bitmap.height);
        const Vec2 topRight(glyph.left + glyph.bitmap.width, -glyph.top);
        entry->second = {_atlas.Add(Cutout(glyph.bitmap)), {bottomLeft / em, topRight / em}};
    }
    return entry->second;
}

} // namespace Engine
