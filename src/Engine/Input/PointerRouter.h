#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Ref.h"

#include <optional>
#include <vector>

namespace Engine {

// Keeps the pointer's state, and takes its events to the targets on the canvases.
class PointerRouter {
public:
    // The run's own.
    static PointerRouter& Get();

    PointerRouter();

    void Queue(const PointerEvent& event) { _queue.emplace_back(event); }
    // Ends the press, if there is one, without a click.
    void QueueCancel() { _queue.emplace_back(); }
    // Lets only that object and its children be touched, or everything again when it is empty.
    void Confine(Ref<Object> root);
    // Handles what was queued. A frame starts with this.
    void Dispatch();

    bool IsPressed() const { return _isDown || _wentDownThisFrame; }
    Vec2 Position() const { return _position; }
    PointerTarget* TargetAt(Vec2 screenPoint);

private:
    void Handle(const PointerEvent& event);
    void Press();
    void Drag();
    void Release(bool mayClick);

    // An empty event is a cancellation.
    std::vector<std::optional<PointerEvent>> _queue;
    std::vector<std::optional<PointerEvent>> _dispatching;
    DrawList _list;
    Ref<Object> _confinement;
    Ref<PointerTarget> _pressed;
    Vec2 _position;
    bool _isDown = false;
    bool _wentDownThisFrame = false;
};

} // namespace Engine
