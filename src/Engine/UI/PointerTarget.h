#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Signal.h"

namespace Engine {

// Hears of the touches on its object's graphics, with their screen positions. The target that got the press gets
// the drags and the release too, wherever they happen.
class PointerTarget : public Component {
public:
    Signal<Vec2> onDown;
    Signal<Vec2> onDrag;
    Signal<Vec2> onUp;

    // The target that a touch at this screen position would reach now, if any.
    static PointerTarget* At(Vec2 screenPoint);

private:
    friend class PointerRouter;

    DrawRole RoleInDrawing() const override { return DrawRole::PointerTarget; }

    // Whether the pointer that pressed it is on it now.
    virtual void OnHeld(bool /*held*/) {}
    // The pointer that pressed it was lifted on it.
    virtual void OnTapped() {}
};

} // namespace Engine
