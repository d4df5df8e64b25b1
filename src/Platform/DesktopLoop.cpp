#include "Platform/DesktopLoop.h"

#include "Engine/Runtime.h"
#include "Platform/Graphics/Window.h"

#include <SDL.h>

#include <thread>

namespace Platform {
namespace {

using Kind = Engine::PointerEvent::Kind;

// A signal does not wake the wait for events.
constexpr int BACKGROUND_POLL_MILLISECONDS = 200;

} // namespace

void DesktopLoop::Run() {
    // No text is ever typed, so an input method or a screen keyboard has no business here.
    SDL_StopTextInput();
    while (!_closed && !_runtime.IsQuitRequested()) {
        if (_runtime.IsInBackground())
            WaitInBackground();
        else
            RunFrame();
    }
    _runtime.Quit();
}

void DesktopLoop::RunFrame() {
    const int rate = _runtime.TargetFrameRate();
    std::this_thread::sleep_until(_pacer.NextFrameDue(rate));
    const float seconds = _pacer.BeginFrame(FramePacer::Clock::now(), rate);
    HandleEvents();
    _runtime.Step(seconds);
    _window.SetVerticalSync(_runtime.WantsVerticalSync());
    _runtime.Draw();
    _window.Present();
}

void DesktopLoop::WaitInBackground() {
    SDL_WaitEventTimeout(nullptr, BACKGROUND_POLL_MILLISECONDS);
    HandleEvents();
    _pacer = FramePacer(FramePacer::Clock::now());
}

void DesktopLoop::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        Handle(event);
}

// SDL reports the first finger on a touch screen as the left mouse button, and SIGINT and SIGTERM as a quit.
void DesktopLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: _closed = true; break;
    case SDL_WINDOWEVENT: Handle(event.window); break;
    case SDL_MOUSEMOTION:
        // Like a finger, the mouse is nowhere while its button is up.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
            SendPointer(Kind::Move, {event.motion.x, event.motion.y});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            SendPointer(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                        {event.button.x, event.button.y});
        break;
    default: break;
    }
}

void DesktopLoop::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: _runtime.SetInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: _runtime.SetInBackground(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _runtime.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _runtime.SetFocused(false); break;
    default: break;
    }
}

void DesktopLoop::SendPointer(Kind kind, Engine::Vec2 windowPoint) {
    _runtime.Send({kind, _window.ToScreen(windowPoint)});
}

} // namespace Platform
