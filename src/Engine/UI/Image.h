#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

// A picture stretched over its rectangle, or nine-sliced when the sprite has borders. Without a sprite it is a
// box of its colour.
class Image : public Graphic {
public:
    Sprite sprite;
    // Fits the picture inside the rectangle instead, in the middle.
    bool preserveAspect = false;
    // The share of the picture that shows, from the left.
    float fill = 1;

    explicit Image(Sprite sprite = {}) : sprite(sprite) {}

    void SetNativeSize();

private:
    void Draw(Painter& painter) const override;
};

} // namespace Engine
