#include "Platform/Graphics/Surface.h"

#include "Engine/Failure.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace Platform {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Surface LoadSvg(const std::filesystem::path& file, int width, int height) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    std::string svg = std::move(contents).str();

    // The loader's own scaling keeps the shape, which leaves the last row or column half covered: a seam between
    // tiles. A second size on the root overrides the first, and stretches the view box over whole pixels.
    Surface surface;
    if (const std::size_t rootEnd = svg.find('>', svg.find("<svg")); rootEnd != std::string::npos) {
        svg.insert(rootEnd, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height));
        SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        surface.reset(IMG_LoadSVG_RW(source));
        SDL_RWclose(source);
    }
    if (!surface)
        throw Engine::FatalError(fmt::format("{}: the picture cannot be read", file.string()));
    return surface;
}

Engine::Bitmap ToBitmap(const SDL_Surface& surface) {
    Engine::Bitmap bitmap(surface.w, surface.h);
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                      surface.w * static_cast<int>(sizeof(Engine::Pixel)));
    return bitmap;
}

} // namespace Platform
