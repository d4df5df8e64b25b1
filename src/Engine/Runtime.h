#pragma once

#include "Engine/Device.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Render/Screen.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace Engine {

class Object;

struct RuntimeSettings {
    std::filesystem::path contentFolder;
    ScreenMetrics screen;
    std::uint64_t seed = 0;
};

// One run of the engine, as its host sees it: the host feeds it the device's events and steps it frame by frame.
// One exists at a time. Destroying it destroys the scene and releases all static state.
class Runtime {
public:
    // A longer frame counts as this long, so that a stall never teleports anything.
    static constexpr float MAX_FRAME_TIME = 0.1f;

    Runtime(const Device& device, const RuntimeSettings& settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Runs `build` on the scene's root, then wakes what it made, in hierarchy order. Throws FatalError.
    void LoadScene(const std::function<void(Object& root)>& build);

    // Runs one frame of that many real seconds, up to the drawing; nothing in the background. Throws FatalError.
    void Step(float seconds);
    void Draw();
    // How many calls to the graphics device the last Draw took.
    int DrawCalls() const;

    // The event is handled at the start of the next frame.
    void Send(const PointerEvent& event);
    void SetScreen(const ScreenMetrics& screen);
    void SetFocused(bool focused);
    void SetInBackground(bool inBackground);
    // Tells the components that the application quits; only the first call does anything.
    void Quit();

    bool IsInBackground() const;
    bool IsQuitRequested() const;
    int TargetFrameRate() const;
    bool WantsVerticalSync() const;
};

} // namespace Engine
