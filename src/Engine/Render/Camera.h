#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace Engine {

// An upright orthographic view of the world, centred on its object. The first one created draws the scene.
class Camera : public Component {
public:
    static inline Ref<Camera> Main;

    static constexpr float DEFAULT_SIZE = 5;

    // Half of the view's height, in world units.
    float size = DEFAULT_SIZE;
    Color background = Color::Black();

    // The part of the world in view.
    Rect View() const;
    // The main camera's view; without one, that of a new camera at the origin.
    static Rect MainView();
    // From the world to the pixels of a frame that shows that view.
    static Affine MainToPixels(Vec2 frameSize);

    // The viewport runs from (0, 0) at the bottom left to (1, 1); the screen is in pixels from the top left.
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

private:
    void OnCreate() override;
};

} // namespace Engine
