/*
 * Measures polygons and cuts them into convex pieces by clipping ears. ConvexPieces first brings
 * the corners into counter-clockwise order, which the convexity, ear and containment tests all
 * depend on, and then takes off triangles until the rest is convex and small enough.
 */
#include "Engine/Physics/Polygon.h"

#include <stdexcept>

namespace Engine {
namespace {

// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The corner with its two neighbours.
Polygon CornerAt(const Polygon& polygon, std::size_t index) {
    const std::size_t count = polygon.size();
    // Adding the count before subtracting keeps the unsigned index from wrapping below zero: of 4
    // corners, corner 0 has corner 3 before it.
    return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

bool IsConvex(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (SignedArea(CornerAt(polygon, i)) < 0)
            return false;
    return true;
}

// Takes a corner off that has no other corner inside it, and returns it.
Polygon ClipEar(Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Polygon ear = CornerAt(polygon, i);
        const auto intrudes = [&](Vec2 point) {
            // Corners are compared by value, so a repeat of one of the ear's own corners does not
            // count as intruding.
            return std::ranges::count(ear, point) == 0 && ConvexContains(ear, point);
        };
        if (SignedArea(ear) > 0 && std::ranges::none_of(polygon, intrudes)) {
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
            return ear;
        }
    }
    throw std::invalid_argument("a polygon must not cross itself");
}

} // namespace

float SignedArea(const Polygon& polygon) {
    float doubled = 0;
    // Adds up a fan of triangles from the first corner. Those that turn right count as negative,
    // which makes it hold for concave polygons too. Fewer than three corners give 0.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        doubled += Turn(polygon.front(), polygon[i - 1], polygon[i]);
    return doubled / 2;
}

std::vector<Polygon> ConvexPieces(Polygon polygon, std::size_t maxCorners) {
    const float area = SignedArea(polygon);
    if (area == 0)
        throw std::invalid_argument("a polygon must have an area");
    if (area < 0)
        std::ranges::reverse(polygon);

    std::vector<Polygon> pieces;
    // Each ear takes one corner away: a convex polygon of 10 corners with a limit of 8 loses two
    // triangles and leaves a piece of 8.
    while (polygon.size() > maxCorners || !IsConvex(polygon))
        pieces.push_back(ClipEar(polygon));
    if (SignedArea(polygon) > 0)
        pieces.push_back(std::move(polygon));
    return pieces;
}

bool ConvexContains(const Polygon& piece, Vec2 point) {
    for (std::size_t i = 0; i < piece.size(); ++i)
        if (Turn(piece[i], piece[(i + 1) % piece.size()], point) < 0)
            return false;
    return true;
}

} // namespace Engine
