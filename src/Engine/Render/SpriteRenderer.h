#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

// Draws a sprite in the world, with its pivot on the object.
class SpriteRenderer : public WorldRenderer {
public:
    Sprite sprite;
    Material material;
    bool flipX = false;

    explicit SpriteRenderer(Sprite sprite = {}, int order = 0);

    Rect WorldBounds() const override;

private:
    void Draw(Painter& painter) const override;
    void Anticipate(Painter& painter) const override;

    Affine Placement() const;
    void DrawShine(Painter& painter) const;
};

} // namespace Engine
