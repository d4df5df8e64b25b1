// Draws the game's icon as a square PNG for the desktop's icon theme, with the loader that the game draws its
// pictures with, so that the menu shows what the window does.
//   pearl-icon SVG SIZE PNG
#include "Platform/Graphics/Surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string_view>

int main(int argc, char** argv) {
    int size = 0;
    const std::string_view sizeText = argc == 4 ? argv[2] : "";
    const auto [end, failure] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (argc != 4 || failure != std::errc() || end != sizeText.data() + sizeText.size() || size <= 0) {
        fmt::print(stderr, "usage: pearl-icon SVG SIZE PNG\n");
        return 2;
    }
    try {
        const Platform::Surface icon = Platform::LoadSvg(argv[1], size, size);
        if (IMG_SavePNG(icon.get(), argv[3]) != 0)
            throw std::runtime_error(fmt::format("Cannot save {}: {}", argv[3], SDL_GetError()));
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
    return 0;
}
