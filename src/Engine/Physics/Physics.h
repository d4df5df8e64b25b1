#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Object.h"

#include <optional>

namespace Engine {

class Collider;

struct CastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

// Questions to the physics world. They see the colliders where their objects are now, and allocate nothing.
namespace Physics {

constexpr float STEP = 1.0f / 60;

// Colliders on any layer of `a` never touch those on any layer of `b`.
void IgnoreContacts(Layers a, Layers b);

// The nearest hit along a direction of unit length; none for a zero direction. A circle that starts out
// overlapping a collider hits it at distance 0, unless it is moving away from it.
std::optional<CastHit> CastRay(Vec2 origin, Vec2 direction, float distance, Layers layers);
std::optional<CastHit> CastCircle(Vec2 origin, float radius, Vec2 direction, float distance, Layers layers);

bool OverlapsCircle(Vec2 center, float radius, Layers layers);
// Of the colliders at that point, the one nearest the camera.
Collider* ColliderAt(Vec2 point, Layers layers = ALL_LAYERS);

} // namespace Physics
} // namespace Engine
