/*
 * Keeps the scene's tree and the lists of components due for callbacks in one State. A component
 * admitted before its first frame waits in awaitingFirstFrame; RunFirstFrames marks it, admits it
 * again, this time onto the two frame lists, and calls OnFirstFrame. An object scheduled for
 * destruction stays in the tree until FinishDestruction, which runs TakeLeave on it and then
 * detaches and frees it.
 */
#include "Engine/Scene/SceneRunner.h"

#include "Engine/Failure.h"
#include "Engine/PerRun.h"
#include "Engine/Routines/RoutineRunner.h"
#include "Engine/Scene/FrameList.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

// Callbacks may change the tree, so its components are listed before any is called.
template <class Callback> void ForEachComponent(Object& root, const Callback& callback) {
    // These are raw pointers, so no listed component may be freed before the loop below ends.
    // ScheduleDestruction fits this, since it only queues the object.
    std::vector<Component*> components;
    Scene::Walk(root, [&](const Object& object) {
        for (const auto& component : object.Components())
            components.push_back(component.get());
    });
    for (Component* component : components)
        Guarded([&] { callback(*component); });
}

// Liveness is tested right before each call, not when the list is made, so a component that an
// earlier callback switched off is skipped.
template <class Callback> void ForEachLiveComponent(const Callback& callback) {
    ForEachComponent(Scene::Root(), [&](Component& component) {
        if (component.IsLive())
            callback(component);
    });
}

} // namespace

struct SceneRunner::State {
    std::vector<Ref<Component>> awaitingFirstFrame;
    FrameList frame = FrameList::ForFrames();
    FrameList lateFrame = FrameList::ForLateFrames();
    std::vector<Ref<Object>> doomed;
    // Members are destroyed in reverse order, so the tree goes first, while the lists above still
    // exist.
    Object root{"", nullptr};
};

SceneRunner::State& SceneRunner::GetState() {
    static PerRun<State> s_state;
    return *s_state;
}

Object& Scene::Root() {
    return SceneRunner::Root();
}

Object& SceneRunner::Root() {
    return GetState().root;
}

void SceneRunner::Load(const std::function<void(Object&)>& build) {
    Root().Furnish(build);
}

void SceneRunner::DestroyScene() {
    Object& root = Root();
    // The callbacks need the whole tree, so they run before the children and then the root's own
    // components are cleared. The root object itself remains.
    TakeLeave(root);
    root._children.clear();
    root._components.clear();
}

void SceneRunner::Admit(Component& component) {
    State& state = GetState();
    // Until its first frame has come, a component is kept off both frame lists, so RunFrame cannot
    // reach it before OnFirstFrame.
    if (!component._hadFirstFrame) {
        state.awaitingFirstFrame.emplace_back(component);
        return;
    }
    state.frame.Add(component);
    state.lateFrame.Add(component);
}

void SceneRunner::Dismiss(Component& component) {
    GetState().frame.Remove(component);
    GetState().lateFrame.Remove(component);
}

void SceneRunner::RunFirstFrames() {
    auto& awaiting = GetState().awaitingFirstFrame;
    // The list grows as these callbacks bring more components to life.
    for (std::size_t next = 0; next < awaiting.size();) {
        // The pointer is copied out and the list is read by index, because a callback that adds to
        // the vector may move its elements.
        Component* component = awaiting[next++].Get();
        // A component switched off and on again may be listed twice; the flag lets only the first
        // entry through. The flag is set last, so one that is not live now keeps it unset and is
        // queued again by its next Admit.
        if (!component || !component->_live || std::exchange(component->_hadFirstFrame, true))
            continue;
        // With the flag set, this Admit adds to the frame lists. It comes before the callback, so
        // that a Dismiss made during OnFirstFrame finds the component there.
        Admit(*component);
        Guarded([&] { component->OnFirstFrame(); });
    }
    awaiting.clear();
}

void SceneRunner::RunFrame(const Object* within) {
    GetState().frame.Run(within);
}

void SceneRunner::RunLateFrame(const Object* within) {
    GetState().lateFrame.Run(within);
}

void SceneRunner::AnnounceFocus(bool focused) {
    ForEachLiveComponent([=](Component& component) { component.OnFocus(focused); });
}

void SceneRunner::AnnouncePause(bool paused) {
    ForEachLiveComponent([=](Component& component) { component.OnPause(paused); });
}

void SceneRunner::AnnounceQuit() {
    ForEachLiveComponent([](Component& component) { component.OnQuit(); });
}

void SceneRunner::ScheduleDestruction(Object& object) {
    if (!object.Parent())
        throw std::logic_error("the scene's root cannot be destroyed");
    GetState().doomed.emplace_back(object);
}

void SceneRunner::FinishDestruction() {
    auto& doomed = GetState().doomed;
    // An OnDestroy callback may schedule more objects, and those are destroyed in this same pass.
    // An object listed twice, or one already destroyed with its parent, reads as empty and is
    // skipped.
    for (std::size_t next = 0; next < doomed.size();) {
        if (Object* object = doomed[next++].Get()) {
            TakeLeave(*object);
            object->Detach().reset();
        }
    }
    doomed.clear();
}

// Everything that must happen while the object and its children are still whole.
void SceneRunner::TakeLeave(Object& object) {
    // An object under construction cannot be activated, whatever the callbacks below try.
    object._underConstruction = true;
    object.RefreshActivity();
    // Goes through the whole subtree, parents before children. Components whose _created is unset
    // get no OnDestroy.
    ForEachComponent(object, [](Component& component) {
        if (component._created)
            component.OnDestroy();
    });
    RoutineRunner::ReleaseEnded();
}

} // namespace Engine
