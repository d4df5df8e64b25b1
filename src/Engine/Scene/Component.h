#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Entity.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

class Object;
struct Contact;

// What a component is to drawing and touches, which pass over many of them in every frame.
enum class DrawRole { None, WorldRenderer, Graphic, Canvas, CanvasGroup, PointerTarget, Button };

// A behaviour on a scene object. It is live while it is enabled and its object is active in the hierarchy, and
// only live components get frames.
class Component : public Entity {
public:
    // The object this component sits on. Not yet known in the constructor.
    Object& Host() const { return *_host; }
    // Activates or deactivates the whole object.
    void SetActive(bool active);
    // Whether the object and all of its ancestors are active.
    bool IsActiveInHierarchy() const;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsLive() const { return _live; }

    // Runs the routine up to its first wait. It ends when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    // The class's name without its namespace.
    std::string TypeName() const;

protected:
    // Once, when the object is first active, with everything that its builder sets already set.
    virtual void OnCreate() {}
    // Each time the component becomes live, and each time that ends.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first OnFrame.
    virtual void OnFirstFrame() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // A collider of this object, or one that its body carries, began to touch another, or still does.
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}

private:
    friend class DrawList;
    friend class FrameList;
    friend class Object;
    friend class PhysicsWorld;
    friend class RoutineRunner;
    friend class SceneRunner;

    // Where the component stands in the list of those that get one of the two frame callbacks.
    struct FrameSeat {
        static constexpr std::size_t NONE = SIZE_MAX;
        std::size_t index = NONE;
        bool wanted = true;
    };

    // Every frame, and again after the frame's routines and tweens. A component that does not override one of
    // these is not visited for it again.
    virtual void OnFrame() { _frameSeat.wanted = false; }
    virtual void OnLateFrame() { _lateSeat.wanted = false; }

    // The object's world placement may have changed, for the first time since it was last read. Called only after
    // Object::ReportMoves, in the middle of the change: it may take a note, and no more.
    virtual void OnMoved() {}

    virtual DrawRole RoleInDrawing() const { return DrawRole::None; }

    void Reconcile();

    Object* _host = nullptr;
    FrameSeat _frameSeat;
    FrameSeat _lateSeat;
    std::uint32_t _routineEpoch = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _hadFirstFrame = false;
};

} // namespace Engine
