/*
 * Gives the world bounds of the object's own local rectangle.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Scene/Object.h"

namespace Engine {

Rect Graphic::WorldBounds() const {
    return Host().ToWorld().Bounds(Host().LocalRect());
}

} // namespace Engine
