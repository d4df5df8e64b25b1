/*
 * Recolours a bitmap in place, pixel by pixel. Apply picks a recolouring for the finish, and
 * RecolorAll runs it over the pixels that are not fully transparent and puts their alpha back. The
 * grilled finish also depends on position, which it turns into a stripe count.
 */
#include "Engine/Render/Finish.h"

#include "Engine/Render/Ink.h"

namespace Engine {

namespace {

constexpr float STRIPES_ACROSS = 8;
constexpr Color CRUST = Color::Hex(0x7a3418);
constexpr Color GOLDEN = Color::Hex(0xffbe62);
constexpr Color SEAR = Color::Hex(0x7d5450);

// `place` counts the stripes.
Color Grilled(Color color, float place) {
    const float lightness = Lightness(color);
    // The outline, the darkest thing in any picture, keeps its colour.
    const float browning = 0.8f * InverseLerp(0.17f, 0.3f, lightness);
    const Color browned = Lerp(color, Lerp(CRUST, GOLDEN, InverseLerp(0.15f, 0.95f, lightness)), browning);
    // The distance from the middle of a stripe: 0 at its centre, 0.5 halfway to the next.
    const float fromStripe = std::abs(glm::fract(place) - 0.5f);
    // A dark core with a soft shoulder: the sear is full at 0.1 from the middle, about 0.21 at
    // 0.13, and gone at 0.3.
    const float sear = 0.75f * InverseLerp(0.13f, 0.1f, fromStripe) + 0.25f * InverseLerp(0.3f, 0.1f, fromStripe);
    // Dividing by 0.8 brings browning back to a range up to 1, so the outline escapes the sear as
    // well.
    return Lerp(browned, browned * SEAR, sear * browning / 0.8f);
}

template <class Recolor> void RecolorAll(Bitmap& bitmap, const Recolor& recolor) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (Pixel& pixel = bitmap.At(x, y); pixel.a > 0) {
                const Color color = ToColor(pixel);
                pixel = ToPixel(recolor(color, Vec2(x, y)).WithAlpha(color.a));
            }
        }
    }
}

} // namespace

void Apply(Finish finish, Bitmap& bitmap) {
    // Scaled by the longer side, so the pattern does not depend on resolution. In a bitmap 100
    // wide and 50 high the count gains 0.08 a pixel to the right and 0.044 a pixel down, which
    // slants the stripes.
    const Vec2 acrossStripes =
        Vec2(1, 0.55f) * STRIPES_ACROSS / static_cast<float>(std::max(bitmap.width, bitmap.height));
    switch (finish) {
    case Finish::Plain: break;
    case Finish::Grey: RecolorAll(bitmap, [](Color color, Vec2) { return Greyed(color); }); break;
    case Finish::Silhouette: RecolorAll(bitmap, [](Color, Vec2) { return Color::White(); }); break;
    case Finish::Grilled:
        RecolorAll(bitmap, [&](Color color, Vec2 point) { return Grilled(color, glm::dot(point, acrossStripes)); });
        break;
    }
}

} // namespace Engine
