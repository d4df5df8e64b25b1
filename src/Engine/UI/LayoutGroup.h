#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Object.h"

namespace Engine {

// Lines its object's active children up from left to right, each at its own size, at the end of every frame in
// which it is enabled.
class LayoutGroup : public Component {
public:
    Vec2 spacing;
    // Starts a new row after this many; 0 keeps them in one.
    int columns = 0;
    // Where the block of children sits in the object's rectangle.
    Vec2 alignment = Anchor::CENTER;

    void Rebuild();
    // The runtime calls this at the end of every frame.
    static void RebuildAll();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
