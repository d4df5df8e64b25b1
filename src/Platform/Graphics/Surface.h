#pragma once

#include "Engine/Render/Bitmap.h"

#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace Platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

// Pixels as SDL hands them over.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The drawing stretched to exactly that size. Throws FatalError.
Surface LoadSvg(const std::filesystem::path& file, int width, int height);
Engine::Bitmap ToBitmap(const SDL_Surface& surface);

} // namespace Platform
