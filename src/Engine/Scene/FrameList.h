#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

// The live components that want one of the frame callbacks, in the order they joined. They may join and leave
// while it runs.
class FrameList {
public:
    static FrameList ForFrames() { return {&Component::_frameSeat, &Component::OnFrame}; }
    static FrameList ForLateFrames() { return {&Component::_lateSeat, &Component::OnLateFrame}; }

    void Add(Component& component);
    void Remove(Component& component);
    // With `within`, only those on or below that object are called.
    void Run(const Object* within);

private:
    using Seat = Component::FrameSeat Component::*;
    using Callback = void (Component::*)();

    FrameList(Seat seat, Callback callback) : _seat(seat), _callback(callback) {}

    void CloseGaps();

    Seat _seat;
    Callback _callback;
    std::vector<Component*> _members;
    bool _hasGaps = false;
};

} // namespace Engine
