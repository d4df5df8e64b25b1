#pragma once

#include "Engine/Physics/Polygon.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

#include <optional>
#include <variant>
#include <vector>

class b2Body;
class b2Fixture;

namespace Engine {

class Body;

struct Circle {
    float radius = 0.5f;
    Vec2 center{};
};

// A shape in its object's space that takes part in physics while the component is live. It follows the object's
// position, rotation, scale and mirroring, and lies on the object's layer.
class Collider : public Component {
public:
    using Shape = std::variant<Circle, Rect, Polygon>;

    // A trigger reports contacts but stops nothing.
    enum class Kind { Solid, Trigger };

    explicit Collider(const Shape& shape, Kind kind = Kind::Solid);

    bool IsTrigger() const { return _kind == Kind::Trigger; }
    // These two need no simulation: they also answer for an object that is inactive or still being built.
    Rect WorldBounds() const;
    bool Contains(Vec2 worldPoint) const;

private:
    friend class Body;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    void FollowObject();
    bool FixturesFit(const Affine& placement) const;
    void AddFixtures(b2Body& holder);
    void RemoveFixtures();

    // The shape is either a circle or convex pieces.
    std::optional<Circle> _circle;
    std::vector<Polygon> _pieces;
    Kind _kind;
    // Contacts are reported in the order of these, which is the same in every run.
    std::uint32_t _serial;
    bool _moved = false;
    bool _knowsBody = false;
    Ref<Body> _body;
    std::vector<b2Fixture*> _fixtures;
    // What the fixtures were made for, measured from the body's position.
    Affine _placement;
};

// Two colliders that touch, as seen by the owner of the first.
struct Contact {
    Collider& own;
    Collider& other;
};

} // namespace Engine
