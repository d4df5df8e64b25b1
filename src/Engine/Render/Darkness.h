#pragma once

#include "Engine/Render/Renderer.h"

namespace Engine {

// Dims all that is drawn before it towards its colour, more the lower it lies, except where a Light shines.
class Darkness : public WorldRenderer {
public:
    // It sets in at the first world y, and reaches the colour's alpha at the second.
    float startY = 0;
    float fullY = -100;

    Rect WorldBounds() const override;

private:
    void Draw(Painter& painter) const override;
};

} // namespace Engine
