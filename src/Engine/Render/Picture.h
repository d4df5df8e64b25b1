#pragma once

#include "Engine/Math.h"

namespace Engine {

class Texture;

// Pixels that are ready to draw.
struct Picture {
    const Texture* texture = nullptr;
    // The part of the whole that is not blank, in shares from the bottom left. Only that part is stored.
    Rect area;
    // Where the two corners of that part lie in the texture.
    Rect uv;
    bool opaque = false;
};

} // namespace Engine
