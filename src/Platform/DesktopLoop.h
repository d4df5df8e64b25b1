#pragma once

#include "Engine/Input/Pointer.h"
#include "Platform/FramePacer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Engine {
class Runtime;
}

namespace Platform {

class Window;

// Feeds the window's events to the runtime and runs its frames, until the player or the game quits.
class DesktopLoop {
public:
    DesktopLoop(Engine::Runtime& runtime, Window& window) : _runtime(runtime), _window(window) {}

    void Run();

private:
    void RunFrame();
    void WaitInBackground();
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SendPointer(Engine::PointerEvent::Kind kind, Engine::Vec2 windowPoint);

    Engine::Runtime& _runtime;
    Window& _window;
    FramePacer _pacer{FramePacer::Clock::now()};
    bool _closed = false;
};

} // namespace Platform
