#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

// A picture as high as its rectangle and repeated across it, such as a belt.
class TiledImage : public Graphic {
public:
    Sprite sprite;
    // How far into the picture the left edge lies, in pictures. Lowering it moves the belt to the right.
    float scroll = 0;

    explicit TiledImage(Sprite sprite = {}) : sprite(sprite) {}

private:
    void Draw(Painter& painter) const override;
};

} // namespace Engine
