#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Component.h"

#include <variant>
#include <vector>

namespace Engine {

struct Circle {
    float radius = 0.5f;
    Vec2 center{};
};

// A simple polygon, convex or not, wound either way.
using Polygon = std::vector<Vec2>;

// A shape in its object's space that takes part in physics while the component is live. It follows the object's
// position, rotation, scale and mirroring, and lies on the object's layer.
class Collider : public Component {
public:
    using Shape = std::variant<Circle, Rect, Polygon>;

    // A trigger reports contacts but stops nothing.
    enum class Kind { Solid, Trigger };

    explicit Collider(Shape shape, Kind kind = Kind::Solid);

    bool IsTrigger() const;
    // These two need no simulation: they also answer for an object that is inactive or still being built.
    Rect WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;
};

// Two colliders that touch, as seen by the owner of the first.
struct Contact {
    Collider& own;
    Collider& other;
};

} // namespace Engine
