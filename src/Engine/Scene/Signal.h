/*
 * Holds the listeners in a shared vector that is not modified once it is published. Add and Remove
 * build a new vector and swap it in, while Raise keeps its own pointer to the one it started with.
 * Listeners whose owner is gone are dropped at the next Add or Remove.
 */
#pragma once

#include "Engine/Failure.h"
#include "Engine/Scene/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A notification with any number of listeners, called in the order they were added. A listener may add or remove
// listeners: that shows from the next Raise on.
template <class... Args> class Signal {
public:
    void Add(Owner owner, std::function<void(Args...)> listener) {
        // An empty owner excludes nobody, because listeners with an empty owner are dropped
        // anyway.
        auto listeners = LivingExcept({});
        listeners->push_back({owner, std::move(listener)});
        _listeners = std::move(listeners);
    }

    template <class T, class Base, class... Params> void Add(T& owner, void (Base::*method)(Params...)) {
        // The captured reference may outlive the owner, but Raise tests the owner before it calls.
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Remove(Owner owner) { _listeners = LivingExcept(owner); }
    void Clear() { _listeners.reset(); }

    // The arguments are passed on as lvalues, not moved, since each listener needs them intact.
    void Raise(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners)
            return;
        for (const Listener& listener : *listeners)
            if (listener.owner)
                Guarded([&] { listener.call(args...); });
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> call;
    };

    std::shared_ptr<std::vector<Listener>> LivingExcept(Owner removed) const {
        auto living = std::make_shared<std::vector<Listener>>();
        if (_listeners)
            for (const Listener& listener : *_listeners)
                if (listener.owner && listener.owner != removed)
                    living->push_back(listener);
        return living;
    }

    std::shared_ptr<const std::vector<Listener>> _listeners;
};

} // namespace Engine
