#pragma once

#include "Engine/Render/Atlas.h"

#include <unordered_map>

namespace Engine {

// A letter's picture, and the rectangle that it fills, in ems from the pen on the baseline.
struct Glyph {
    Picture picture;
    Rect rect;
};

// The game's one typeface: its measures, and its letters and their outlines in the atlas at a few sizes.
class Font {
public:
    // In ems.
    static constexpr float OUTLINE_WIDTH = 0.1f;

    Font(GraphicsDevice& device, Atlas& atlas) : _device(device), _atlas(atlas) {}

    // The size of the letters to use for text of that many pixels to the em.
    static int SizeFor(float pixelsPerEm);

    float Advance(char32_t letter, char32_t next);
    const Glyph& Find(char32_t letter, int size, bool outline);

private:
    GraphicsDevice& _device;
    Atlas& _atlas;
    std::unordered_map<std::uint64_t, float> _advances;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
};

} // namespace Engine
