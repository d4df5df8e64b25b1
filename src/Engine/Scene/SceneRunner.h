#pragma once

#include <functional>

namespace Engine {

class Component;
class Object;

// Inside the engine: owns the scene and makes its components' callbacks.
class SceneRunner {
public:
    static Object& Root();
    static void Load(const std::function<void(Object&)>& build);
    static void DestroyScene();

    // A component has become live, or has ceased to be.
    static void Admit(Component& component);
    static void Dismiss(Component& component);

    static void RunFirstFrames();
    // With `within`, only for the components on or below that object.
    static void RunFrame(const Object* within = nullptr);
    static void RunLateFrame(const Object* within = nullptr);

    static void AnnounceFocus(bool focused);
    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

    static void ScheduleDestruction(Object& object);
    static void FinishDestruction();

private:
    struct State;

    static State& GetState();
    static void TakeLeave(Object& object);
};

} // namespace Engine
