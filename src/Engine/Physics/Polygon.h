#pragma once

#include "Engine/Math.h"

#include <cstddef>
#include <vector>

namespace Engine {

// A simple polygon, convex or not, wound either way.
using Polygon = std::vector<Vec2>;

// Positive when it is wound counter-clockwise.
float SignedArea(const Polygon& polygon);

// Convex, counter-clockwise pieces that cover the polygon. Throws when it has no area or crosses itself.
std::vector<Polygon> ConvexPieces(Polygon polygon, std::size_t maxCorners);
// For one such piece. Its edge counts as inside.
bool ConvexContains(const Polygon& piece, Vec2 point);

} // namespace Engine
