#pragma once

#include "Engine/Scene/Object.h"

#include <vector>

// The one scene of a run.
namespace Engine::Scene {

Object& Root();

// The first component of that type on an active object, in hierarchy order.
template <class T> T* Find() {
    return Root().FindInChildren<T>();
}

// Calls `visit` on `object` and everything below it, active or not, in hierarchy order.
template <class Visit> void Walk(Object& object, const Visit& visit) {
    visit(object);
    for (const auto& child : object.Children())
        Walk(*child, visit);
}

// Every component of that type, also those on inactive objects.
template <class T> std::vector<T*> FindAll() {
    std::vector<T*> all;
    Walk(Root(), [&](Object& object) {
        if (T* found = object.Find<T>())
            all.push_back(found);
    });
    return all;
}

// Makes `component` its class's single instance. When another already is, this removes the newcomer's object
// and returns false.
template <class T> bool ClaimInstance(Ref<T>& instance, T& component) {
    if (instance && instance.Get() != &component) {
        component.Host().SetActive(false).Destroy();
        return false;
    }
    instance = component;
    return true;
}

} // namespace Engine::Scene
