#pragma once

#include "Engine/Math.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace Platform {

struct WindowSettings {
    std::string title;
    // An SVG file.
    std::filesystem::path icon;
    // The game's screen, in pixels.
    Engine::Vec2 screenSize{1920, 1080};
    // Draws into memory at the screen's size. It needs no display, and costs nothing until the first frame.
    bool headless = false;
};

// A resizable window that shows the game's screen as large as fits, between black bars.
class Window {
public:
    // Throws FatalError when there is no display.
    explicit Window(WindowSettings settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsHeadless() const { return _settings.headless; }
    // The window's size in the units of mouse events, and the pixel of the game's screen at such a point.
    Engine::Vec2 Size() const;
    Engine::Vec2 ToScreen(Engine::Vec2 windowPoint) const;

    void SetVerticalSync(bool on);
    // Starts a frame, and returns the size in pixels of the part that shows the game.
    Engine::Vec2 Clear(Engine::Color background);
    SDL_Renderer* Renderer();
    void Present();
    // Saves the frame that has been drawn but not yet presented. Throws std::runtime_error.
    void SavePng(const std::filesystem::path& file);

private:
    struct Video;

    void Open();
    Engine::Rect ScreenWithin(Engine::Vec2 size) const;

    WindowSettings _settings;
    std::unique_ptr<Video> _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
    bool _verticalSync = false;
    bool _hasIcon = false;
};

} // namespace Platform
