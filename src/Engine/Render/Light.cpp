/*
 * Enabled lights join a roster, and each works out how much darkness it takes away at a point.
 */
#include "Engine/Render/Light.h"

#include "Engine/Render/Roster.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void Light::OnEnable() {
    Roster<Light>::Join(*this);
}

void Light::OnDisable() {
    Roster<Light>::Leave(*this);
}

float Light::StrengthAt(Vec2 point) const {
    // Reach grows with the square root of intensity: radius 3 at intensity 4 gives 36, so 6 units.
    const float squaredReach = radius * radius * intensity;
    const float squaredDistance = SquaredLength(point - Host().Position());
    // Equality counts as out of reach, so a zero reach returns before the division.
    if (squaredDistance >= squaredReach)
        return 0;
    const float nearness = 1 - squaredDistance / squaredReach;
    return nearness * nearness * (1 - std::exp(-1.5f * intensity));
}

} // namespace Engine
