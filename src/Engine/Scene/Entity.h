#pragma once

#include <cstdint>

namespace Engine {

// Names one entity for good: a slot's generation moves on when its entity dies.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const EntityId&) const = default;
};

// Anything that a Ref can point to and that can own a callback: objects, components, and plain classes that
// derive from it for that purpose. Made, destroyed and looked up on the main thread only.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId Id() const { return _id; }
    static bool IsAlive(EntityId id) { return id.generation != 0 && s_generations[id.slot] == id.generation; }

private:
    static inline std::uint32_t* s_generations = nullptr;

    EntityId _id;
};

} // namespace Engine
