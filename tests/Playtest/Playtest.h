#pragma once

#include "Application.h"
#include "Game/Gameplay/CoreLoop/GameState.h"
#include "Game/Utils/Prelude.h"
#include "Support/FakeDevice.h"

#include <chrono>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct PlaytestSettings {
    Platform::Options options;
    std::uint64_t seed = 1;
    // A JSON object that stands in for the answer of a remote configuration server.
    std::string remoteConfig;
    Engine::AudioDevice* audio = nullptr;
    // Opens a real window and shows every frame in it, for measures that need the graphics driver's own work.
    bool windowed = false;
};

// Something that a player could not have done, or that did not happen in time.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the real game with no window, in fixed frames, as fast as it can. It acts only as a player and a device can.
// Positions are screen pixels from the top left; times are real seconds. A name is an active object's, after any of
// its ancestors' ("Upgrade_Popup/btnUpgrade"); of several matches the first tappable one counts.
class Playtest {
public:
    static constexpr float FRAME = 1.0f / 60;
    static constexpr float PATIENCE = 10;

    // Read at each launch.
    PlaytestSettings settings;

    explicit Playtest(PlaytestSettings settings = {}) : settings(std::move(settings)) {}

    // The app

    // Loads the scene, and runs no frame yet. Throws FatalError.
    void Launch();
    // As the window's close button does.
    void Quit();
    void Restart();
    bool IsRunning() const { return _application.has_value(); }
    void Background();
    void Foreground();

    // The device, also before a launch. The clock starts at 2026-03-01T12:00:00 and advances with the frames.

    void SetClock(Engine::LocalTime time) { _clock.Set(time); }
    void SetClock(const std::string& dateTime) { SetClock(ParseDateTime(dateTime)); }
    Engine::LocalTime Clock() { return _clock.Now(); }
    void SetNetwork(bool reachable) { _network.reachable = reachable; }
    // Of this launch: whether ads load, and how fast.
    Platform::HouseAds& HouseAds() { return Running().HouseAds(); }
    // Throws std::invalid_argument.
    static Engine::LocalTime ParseDateTime(const std::string& text);

    // Time

    // At least one frame.
    void Wait(float seconds = FRAME);
    void WaitUntil(const std::function<bool()>& condition, float timeout = PATIENCE,
                   std::source_location caller = std::source_location::current());

    // The pointer. Each event is followed by one frame.

    void Press(Vec2 position) { Send(PointerEvent::Kind::Press, position); }
    void Move(Vec2 position) { Send(PointerEvent::Kind::Move, position); }
    void Release() { Send(PointerEvent::Kind::Release, _pointer); }
    void Drag(Vec2 from, Vec2 to, float seconds);
    // Throws, without a touch, when the object is not on screen or something else would receive it.
    void Tap(std::string_view name);
    void TapWhenReady(std::string_view name, float timeout = PATIENCE);

    // Looking

    // Null when there is none.
    Object* Find(std::string_view name) const;
    // Throws when there is none.
    Object& Get(std::string_view name) const;
    Vec2 MiddleOf(std::string_view name) const;
    bool IsTappable(std::string_view name) const;
    bool IsTappable(const Object& object) const;
    // The text of the first label on or under the object.
    std::string TextOf(std::string_view name) const;
    GameState State() const;
    // The open popups' classes, bottom first.
    std::vector<std::string> Popups() const;
    bool IsOpen(std::string_view popup) const;
    void SaveShot(const std::filesystem::path& file);
    // In a window: the longest that one frame has taken in real time, drawing and showing included, since the last
    // call.
    std::chrono::duration<double, std::milli> TakeLongestFrame() { return std::exchange(_longestFrame, {}); }

    // Throws PlaytestError when the game is not running.
    Application& Running();

private:
    // Has its answer before the next frame, so that a run does not depend on how fast a server is.
    class PromptHttp final : public Platform::Http {
    public:
        explicit PromptHttp(const Playtest& playtest) : _playtest(playtest) {}

        void Get(std::string url, std::chrono::milliseconds timeout, std::size_t maxBytes, Done done) override;

    private:
        const Playtest& _playtest;
    };

    void Step();
    bool RunUntil(const std::function<bool()>& condition, float timeout);
    void Send(PointerEvent::Kind kind, Vec2 position);
    [[noreturn]] void Fail(std::string_view what) const;

    ManualClock _clock;
    ScriptedNetwork _network;
    PromptHttp _http{*this};
    std::optional<Application> _application;
    Vec2 _pointer;
    bool _inBackground = false;
    std::chrono::duration<double, std::milli> _longestFrame{};
};
