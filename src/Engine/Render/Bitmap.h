/*
 * Holds an image as a flat list of 8-bit pixels, which At reads and writes by column and row
 * without checking the range.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top left.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    // IndexOf(0, height) is the pixel count. It reads the member width, so width must stay
    // declared before pixels.
    Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(IndexOf(0, height), fill) {}

    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }

private:
    // Widened before multiplying, so that a large product does not overflow int.
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

} // namespace Engine
