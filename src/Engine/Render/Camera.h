#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace Engine {

// An upright orthographic view of the world, centred on its object. The first one created draws the scene.
class Camera : public Component {
public:
    static inline Ref<Camera> Main;

    // Half of the view's height, in world units.
    float size = 5;
    Color background = Color::Black();

    // The part of the world in view.
    Rect View() const;

    // The viewport runs from (0, 0) at the bottom left to (1, 1); the screen is in pixels from the top left.
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

private:
    void OnCreate() override;
};

} // namespace Engine
