/*
 * Drives the game through its runtime, one fixed frame at a time. Whatever passes time ends in
 * Step, which moves the manual clock and the runtime by the same amount; pointer events go through
 * Send, which adds a frame to each. Taps look an object up by name and ask Sight whether a touch
 * would arrive before anything is pressed. The clock and the network belong to the driver and
 * outlive the application, so what is set there holds across a restart.
 */
#include "Playtest/Playtest.h"

#include "Game/Gameplay/CoreLoop/GameplayManager.h"
#include "Game/UI/UIManager.h"
#include "Playtest/Sight.h"
#include "Support/DriverMemory.h"

#include <fmt/format.h>

#include <ctime>

namespace {

// Not fetched: PromptHttp recognises this address and answers with settings.remoteConfig.
constexpr const char* STAND_IN_URL = "http://localhost/remote-config";
constexpr float STEADY_PIXELS = 5;

// Rounds to the nearest frame, but gives at least one: 0.45 s is 27 frames, and 0.001 s is still
// 1.
long FramesIn(float seconds) {
    return std::max(std::lround(seconds / Playtest::FRAME), 1L);
}

} // namespace

void Playtest::Launch() {
    Platform::Options options = settings.options;
    if (!settings.remoteConfig.empty())
        options.remoteConfigUrl = STAND_IN_URL;
    _inBackground = false;
    _application.emplace(options, Surroundings{.network = _network,
                                               .http = _http,
                                               .clock = _clock,
                                               .audio = settings.audio,
                                               .seed = settings.seed,
                                               .headless = !settings.windowed});
}

void Playtest::Quit() {
    // Without a game this does nothing, so a teardown may quit again after the test has done so.
    if (_application)
        _application->Runtime().Quit();
    _application.reset();
}

void Playtest::Restart() {
    Quit();
    Launch();
}

void Playtest::Background() {
    // Running() is evaluated before the assignment, so the flag keeps its value when there is no
    // game and it throws.
    Running().Runtime().SetInBackground(_inBackground = true);
}

void Playtest::Foreground() {
    Running().Runtime().SetInBackground(_inBackground = false);
}

Engine::LocalTime Playtest::ParseDateTime(const std::string& text) {
    std::tm time{};
    // strptime gives null on a mismatch, and otherwise the first character that it has not read.
    // The check below so refuses both a missing part, as in 2026-03-01T12:00, and text after the
    // seconds.
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // The date comes from Calendar and only the time of day from `time`, so both readings must
    // succeed.
    const auto date = Calendar::Parse(text.substr(0, text.find('T')));
    if (!end || *end != '\0' || !date)
        throw std::invalid_argument(fmt::format("'{}' is not a date and time such as 2026-03-01T12:00:00", text));
    return *date + std::chrono::hours{time.tm_hour} + std::chrono::minutes{time.tm_min} +
           std::chrono::seconds{time.tm_sec};
}

void Playtest::Wait(float seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames)
        Step();
}

void Playtest::WaitUntil(const std::function<bool()>& condition, float timeout, std::source_location caller) {
    if (!RunUntil(condition, timeout))
        Fail(fmt::format("{}:{}: still waiting after {} s", caller.file_name(), caller.line(), timeout));
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    const long frames = FramesIn(seconds);
    // Counting from 1 puts the last move exactly on `to`, as the press has already been at `from`.
    // A drag of 0.5 s makes 30 moves and takes 32 frames, with one each for the press and the
    // release.
    for (long frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release();
}

void Playtest::Tap(std::string_view name) {
    const Object& object = Get(name);
    // Asks about the touch alone, so a disabled button can be tapped here, while TapWhenReady
    // waits until it is enabled.
    const std::string obstacle = _inBackground ? "the app is in the background" : Sight::WhatStopsTouch(object);
    if (!obstacle.empty())
        Fail(fmt::format("cannot tap {}: {}", Sight::PathOf(object), obstacle));
    Press(Sight::BoxOf(object).Center());
    Release();
}

void Playtest::TapWhenReady(std::string_view name, float timeout) {
    // A button that is still flying in would have left the finger by the release.
    std::optional<Vec2> lastSeen;
    // Ready means tappable at two checks in a row, one frame apart, with the middle less than
    // STEADY_PIXELS from where it was. A check that finds it untappable clears lastSeen and the
    // count begins anew. The first check has nothing to compare with, so at least one frame passes
    // before the tap.
    const auto isReady = [&] {
        const auto seen = IsTappable(name) ? std::optional(MiddleOf(name)) : std::nullopt;
        const auto before = std::exchange(lastSeen, seen);
        return seen && before && Distance(*seen, *before) < STEADY_PIXELS;
    };
    if (!RunUntil(isReady, timeout)) {
        // Get throws its own message if the object never appeared.
        const std::string obstacle = Sight::WhatStopsTap(Get(name));
        Fail(fmt::format("cannot tap {} after {} s: {}", name, timeout, obstacle.empty() ? "it is moving" : obstacle));
    }
    Tap(name);
}

Object* Playtest::Find(std::string_view name) const {
    const std::vector<Object*> matches = Sight::Matches(name);
    // Popups reuse names such as closeBtn, so the match that can be tapped goes before one that is
    // covered. Otherwise the first in hierarchy order is given, which lets callers inspect it or
    // explain why it cannot be tapped.
    const auto tappable = std::ranges::find_if(matches, [this](const Object* match) { return IsTappable(*match); });
    if (tappable != matches.end())
        return *tappable;
    return matches.empty() ? nullptr : matches.front();
}

Object& Playtest::Get(std::string_view name) const {
    Object* object = Find(name);
    if (!object)
        Fail(fmt::format("no active object is called {}", name));
    return *object;
}

Vec2 Playtest::MiddleOf(std::string_view name) const {
    return Sight::BoxOf(Get(name)).Center();
}

bool Playtest::IsTappable(std::string_view name) const {
    const Object* object = Find(name);
    return object && IsTappable(*object);
}

bool Playtest::IsTappable(const Object& object) const {
    return !_inBackground && Sight::WhatStopsTap(object).empty();
}

std::string Playtest::TextOf(std::string_view name) const {
    const auto* label = Get(name).FindInChildren<Label>();
    if (!label)
        Fail(fmt::format("{} has no label", name));
    return label->Text();
}

GameState Playtest::State() const {
    // Idle is also the answer while there is no manager, so it does not prove that a game is
    // running.
    return GameplayManager::Instance ? GameplayManager::Instance->CurrentState() : GameState::Idle;
}

std::vector<std::string> Playtest::Popups() const {
    std::vector<std::string> names;
    for (const Ref<BaseUIView>& popup : UIManager::Instance()->OpenPopups())
        names.push_back(popup->TypeName());
    return names;
}

bool Playtest::IsOpen(std::string_view popup) const {
    return std::ranges::count(Popups(), popup) > 0;
}

void Playtest::SaveShot(const std::filesystem::path& file) {
    const DriverMemory notOurs;
    // Step draws only in a window, so without one the picture has to be drawn here before it is
    // saved.
    Running().Runtime().Draw();
    Running().Window().SavePng(file);
}

Application& Playtest::Running() {
    if (!_application)
        throw PlaytestError("the game is not running");
    return *_application;
}

void Playtest::Step() {
    const auto start = std::chrono::steady_clock::now();
    // The clock moves first, so the game meets the new time within this frame.
    _clock.Advance(std::chrono::duration<double>(FRAME));
    Running().Runtime().Step(FRAME);
    if (Running().Runtime().IsQuitRequested()) {
        // Destroys the application, so nothing may be drawn after it in this frame, and the next
        // call to Running() throws.
        Quit();
    } else if (settings.windowed) {
        Running().Runtime().Draw();
        Running().Window().Present();
        _longestFrame = std::max<std::chrono::duration<double, std::milli>>(_longestFrame,
                                                                            std::chrono::steady_clock::now() - start);
    }
}

bool Playtest::RunUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is tested before the first frame and again after the last: 10 s allow 600
    // frames and 601 tests.
    for (long frames = FramesIn(timeout); !condition(); --frames) {
        if (frames == 0)
            return false;
        Step();
    }
    return true;
}

void Playtest::Send(PointerEvent::Kind kind, Vec2 position) {
    // Remembered so that Release happens where the pointer was last.
    _pointer = position;
    Running().Runtime().Send({kind, position});
    Step();
}

void Playtest::Fail(std::string_view what) const {
    throw PlaytestError(fmt::format("{} (state {}, popups [{}])", what, NameOf(State()), fmt::join(Popups(), ", ")));
}

void Playtest::PromptHttp::Get(std::string url, std::chrono::milliseconds timeout, std::size_t maxBytes, Done done) {
    if (!_playtest._network.reachable) {
        done({.error = "The network is off"});
    } else if (url == STAND_IN_URL) {
        done({.ok = true, .body = _playtest.settings.remoteConfig});
    } else {
        // get() blocks until the callback has set the answer, so `done` runs before this method
        // returns, however long the server takes. The promise is shared to keep it alive until
        // both the callback and this wait have finished with it.
        const auto answer = std::make_shared<std::promise<Platform::HttpResult>>();
        Http::Get(url, timeout, maxBytes, [answer](const Platform::HttpResult& result) { answer->set_value(result); });
        done(answer->get_future().get());
    }
}
