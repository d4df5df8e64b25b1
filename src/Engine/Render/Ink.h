#pragma once

#include "Engine/Math.h"
#include "Engine/Render/Bitmap.h"

// Colours on their way to the device.
namespace Engine {

constexpr std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.99f);
}

constexpr Pixel ToPixel(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

constexpr Color ToColor(Pixel pixel) {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    return {share(pixel.r), share(pixel.g), share(pixel.b), share(pixel.a)};
}

constexpr float Lightness(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

// The colour as it looks on something disabled.
constexpr Color Greyed(Color color) {
    const float grey = Lightness(color);
    return Lerp(color, Color{grey, grey, grey * 1.06f, color.a}, 0.88f);
}

} // namespace Engine
