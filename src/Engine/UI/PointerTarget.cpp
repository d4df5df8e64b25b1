/*
 * Forwards the lookup by screen position to the shared pointer router.
 */
#include "Engine/UI/PointerTarget.h"

#include "Engine/Input/PointerRouter.h"

namespace Engine {

PointerTarget* PointerTarget::At(Vec2 screenPoint) {
    return PointerRouter::Get().TargetAt(screenPoint);
}

} // namespace Engine
