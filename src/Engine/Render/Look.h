#pragma once

#include "Engine/Math.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

// What the groups and buttons above a graphic do to it.
struct Look {
    // Applied in the world, after the object's own placement.
    Affine distortion;
    Color tint;
    bool greyed = false;
    // Shown in place of an image's own sprite.
    Sprite substitute;
};

} // namespace Engine
