#pragma once

#include "Engine/Math.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Picture.h"

namespace Engine {

// A bitmap made fit for a texture: cut down to what is not blank, multiplied by its alpha so that filtering
// leaves no dark fringe, and framed with a copy of its edge so that nothing bleeds in from its neighbours.
struct Cutout {
    Bitmap bitmap;
    Rect area;
    bool opaque = false;

    explicit Cutout(const Bitmap& source);

    Picture WriteTo(Texture& texture, glm::ivec2 textureSize, glm::ivec2 corner) const;
};

} // namespace Engine
