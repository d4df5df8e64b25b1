#pragma once

#include "Engine/Render/GraphicsDevice.h"

#include <filesystem>
#include <memory>

namespace Platform {

// A font file, which measures letters and draws them at any size.
class Typeface {
public:
    // Throws FatalError when the file cannot be read.
    explicit Typeface(std::filesystem::path file);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    Engine::GlyphBitmap Rasterize(char32_t letter, int pixelsPerEm);
    // In ems, with the kerning towards `next` unless that is 0.
    float Advance(char32_t letter, char32_t next);

private:
    struct Fonts;

    std::unique_ptr<Fonts> _fonts;
};

} // namespace Platform
