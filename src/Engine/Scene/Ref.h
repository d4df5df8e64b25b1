#pragma once

#include "Engine/Scene/Entity.h"

#include <concepts>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

class Component;
class Object;

namespace Detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);
Object* HostOf(Component* component);

// A component stands for its object wherever an object is asked for.
template <class From, class To>
concept StandsFor = std::same_as<To, Object> && std::convertible_to<From*, Component*>;

template <class From, class To>
concept RefersTo = std::convertible_to<From*, To*> || StandsFor<From, To>;
} // namespace Detail

// A reference to an entity that reads as empty once the entity is destroyed. Using an empty one throws.
// Other threads may carry a Ref around, but only the main thread may look through it.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <Detail::RefersTo<T> U> Ref(U& entity) : Ref(&entity) {}
    template <Detail::RefersTo<T> U> Ref(const Ref<U>& other) : Ref(other.Get()) {}
    template <Detail::RefersTo<T> U> Ref(U* entity) {
        if constexpr (Detail::StandsFor<U, T>)
            _entity = Detail::HostOf(entity);
        else
            _entity = entity;
        if (_entity)
            _id = _entity->Id();
    }

    T* Get() const { return Entity::IsAlive(_id) ? _entity : nullptr; }
    explicit operator bool() const { return Entity::IsAlive(_id); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Entity::IsAlive(_id))
            Detail::ThrowEmptyRef(typeid(T*));
        return *_entity;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _entity = nullptr;
    EntityId _id;
};

// Whom a callback belongs to. No callback runs once its owner is gone.
using Owner = Ref<Entity>;

// Wraps a callback that is handed to somebody who may outlive its owner.
template <class Callback> auto WhileAlive(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto&&... args) {
        if (owner)
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Engine
