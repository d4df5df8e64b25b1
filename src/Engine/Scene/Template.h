#pragma once

#include "Engine/Scene/Object.h"

#include <functional>
#include <string>

namespace Engine {

// A recipe for an object that is made more than once. `build` furnishes a new root and returns the part of it,
// a component or the root itself, by which callers hold the copy.
template <class T> struct Template {
    std::string name;
    std::function<T&(Object& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }

    T& Instantiate(Ref<Object> parent) const {
        Ref<T> made;
        parent->Build(name, [&](Object& root) { made = build(root); });
        return *made;
    }
};

} // namespace Engine
