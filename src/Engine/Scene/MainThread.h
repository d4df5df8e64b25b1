#pragma once

#include "Engine/Scene/Ref.h"

#include <functional>
#include <utility>

// Brings work from any thread to the main one.
namespace Engine::MainThread {

// Runs `work` early in the next frame, in the order posted, unless its owner is gone by then.
// A caller on another thread passes a copy of an Owner that was made on the main one.
void Post(Owner owner, std::function<void()> work);

// Wraps a callback for somebody who may call it on any thread: each call is posted, with copies of its arguments.
template <class Callback> auto Marshal(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto... args) { Post(owner, [=] { callback(args...); }); };
}

// For the runtime.
void RunPosted();
void DropPosted();

} // namespace Engine::MainThread
