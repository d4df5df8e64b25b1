/*
 * Holds the state of the single engine run in one file-wide optional and drives every frame in a
 * fixed order. Outside the constructor and destructor, that state is reached through CurrentRun,
 * which throws when no run exists. Window focus, background and cover are stored as reported, and
 * AnnounceLifecycle merges them into the focus and pause that the components hear. Step takes
 * input, posted work and first frames before the frame callbacks, then finishes destruction and
 * lays out the canvases, so that Draw finds a settled scene.
 */
#include "Engine/Runtime.h"

#include "Engine/App.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Failure.h"
#include "Engine/Input/PointerRouter.h"
#include "Engine/PerRun.h"
#include "Engine/Physics/PhysicsRunner.h"
#include "Engine/Preferences.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Stage.h"
#include "Engine/Routines/RoutineRunner.h"
#include "Engine/Scene/MainThread.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneRunner.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"

#include <vector>

namespace Engine {
namespace {

struct Run {
    Device device;
    RuntimeSettings settings;
    RandomStream random;
    // Called in reverse order of registration at the end of the run, so a later entry may still
    // use what an earlier one releases.
    std::vector<std::function<void()>> releases;
    std::unique_ptr<Stage> stage;

    int targetFrameRate = 60;
    bool verticalSync = false;
    bool quitRequested = false;
    bool quitAnnounced = false;

    // What the host and the game last reported. The cover is a Ref, so it reads as empty once its
    // object is gone.
    bool windowFocused = true;
    bool inBackground = false;
    Ref<Object> cover;
    // What the components were last told.
    bool focused = true;
    bool paused = false;
};

std::optional<Run> s_run;

Run& CurrentRun() {
    if (!s_run)
        throw std::logic_error("the engine is not running");
    return *s_run;
}

void SetFocus(bool focused) {
    // The new value is stored before anyone is told, so a callback that leads back here with the
    // same value causes no second announcement.
    if (std::exchange(CurrentRun().focused, focused) == focused)
        return;
    if (!focused)
        PointerRouter::Get().QueueCancel();
    SceneRunner::AnnounceFocus(focused);
}

void LayOutCanvases() {
    ScreenCanvas::FitAll();
    LayoutGroup::RebuildAll();
}

// The window's focus, the background and a cover all reach the game as one focus flag and one pause flag.
void AnnounceLifecycle() {
    Run& run = CurrentRun();
    const bool paused = run.inBackground || run.cover;
    // Focus goes before a pause is announced and comes back after it ends. Covering a focused
    // window gives focus off, then pause on; lifting the cover gives pause off, then focus on.
    if (paused)
        SetFocus(false);
    if (std::exchange(run.paused, paused) != paused) {
        Mixer::Get().SetSuspended(paused);
        SceneRunner::AnnouncePause(paused);
        // Saved at both edges of a pause, since an application in the background may be ended
        // without another call.
        Preferences::Save();
    }
    SetFocus(run.windowFocused && !run.paused);
}

} // namespace

Runtime::Runtime(const Device& device, const RuntimeSettings& settings) {
    if (s_run)
        throw std::logic_error("the engine is already running");
    s_run.emplace(Run{.device = device, .settings = settings, .random = RandomStream(settings.seed)});
    // The clock is static and outlives a run, so each run has to reset it.
    Time::s_clock = {};
    // Without graphics there is no stage: Draw then does nothing and DrawCalls returns 0.
    if (device.graphics)
        s_run->stage = std::make_unique<Stage>(*device.graphics);
}

Runtime::~Runtime() {
    // The constructor began the run, and nothing else ends it; a destructor that threw would end the program.
    Run& run = *s_run; // NOLINT(bugprone-unchecked-optional-access)
    // The run itself is cleared last, because what the scene's destruction and the releases call
    // may still need CurrentRun.
    run.stage.reset();
    SceneRunner::DestroyScene();
    while (!run.releases.empty()) {
        // Each entry is taken out before it is called, so a release may register another one and
        // the loop still reaches it.
        const auto release = std::move(run.releases.back());
        run.releases.pop_back();
        release();
    }
    // Comes after the releases, so that work they post does not leak into the next run.
    MainThread::DropPosted();
    s_run.reset();
}

void Runtime::LoadScene(const std::function<void(Object&)>& build) {
    SceneRunner::Load(build);
    LayOutCanvases();
    RethrowFatalError();
}

void Runtime::Step(float seconds) {
    Run& run = CurrentRun();
    // Posted work is not lost here; it stays in its list until a Step outside the background.
    if (run.inBackground)
        return;
    // A cover that was destroyed has lifted.
    AnnounceLifecycle();
    // A stall of 2 seconds counts as 0.1, and a negative step as 0.
    Time::Advance(std::clamp(seconds, 0.0f, MAX_FRAME_TIME), !run.paused);

    PointerRouter::Get().Dispatch();
    MainThread::RunPosted();
    SceneRunner::RunFirstFrames();
    // Under a cover, only components on or below it get frames, while physics, routines and tweens
    // stand still. Destroy merely schedules, so the pointer holds for both calls.
    if (const Object* cover = run.cover.Get()) {
        SceneRunner::RunFrame(cover);
        SceneRunner::RunLateFrame(cover);
    } else {
        PhysicsRunner::Advance(Time::Delta());
        SceneRunner::RunFrame();
        RoutineRunner::Advance();
        TweenRunner::Advance();
        SceneRunner::RunLateFrame();
    }
    SceneRunner::FinishDestruction();
    ParticleEmitter::AdvanceAll(Time::Delta());
    LayOutCanvases();
    Mixer::Get().Advance(Time::RealDelta());
    RethrowFatalError();
}

void Runtime::Draw() {
    if (const std::unique_ptr<Stage>& stage = CurrentRun().stage)
        stage->Draw(Scene::Root());
}

int Runtime::DrawCalls() const {
    const std::unique_ptr<Stage>& stage = CurrentRun().stage;
    return stage ? stage->DrawCalls() : 0;
}

void Runtime::Send(const PointerEvent& event) {
    PointerRouter::Get().Queue(event);
}

void Runtime::SetScreen(const ScreenMetrics& screen) {
    CurrentRun().settings.screen = screen;
    // Done at once rather than in the next Step, so that a Draw before it, or one in the
    // background, already fits the new screen.
    LayOutCanvases();
}

void Runtime::SetFocused(bool focused) {
    CurrentRun().windowFocused = focused;
    AnnounceLifecycle();
}

void Runtime::SetInBackground(bool inBackground) {
    CurrentRun().inBackground = inBackground;
    AnnounceLifecycle();
}

// The request and the announcement have separate flags because App::Quit raises only the request.
// The components hear of it when the host calls this.
void Runtime::Quit() {
    Run& run = CurrentRun();
    run.quitRequested = true;
    if (std::exchange(run.quitAnnounced, true))
        return;
    SceneRunner::AnnounceQuit();
    Preferences::Save();
}

bool Runtime::IsInBackground() const {
    return CurrentRun().inBackground;
}

bool Runtime::IsQuitRequested() const {
    return CurrentRun().quitRequested;
}

int Runtime::TargetFrameRate() const {
    return CurrentRun().targetFrameRate;
}

bool Runtime::WantsVerticalSync() const {
    return CurrentRun().verticalSync;
}

void AtShutdown(std::function<void()> release) {
    CurrentRun().releases.push_back(std::move(release));
}

RandomStream& Random() {
    return CurrentRun().random;
}

std::filesystem::path Assets::PathOf(std::string_view relativePath) {
    // If the given path is absolute, the path operator drops the content folder and returns that
    // path alone.
    return CurrentRun().settings.contentFolder / relativePath;
}

const Device& App::GetDevice() {
    return CurrentRun().device;
}

void App::Quit() {
    CurrentRun().quitRequested = true;
}

void App::SetTargetFrameRate(int framesPerSecond) {
    CurrentRun().targetFrameRate = framesPerSecond;
}

void App::SetVerticalSync(bool on) {
    CurrentRun().verticalSync = on;
}

void App::Cover(Ref<Object> cover) {
    CurrentRun().cover = cover;
    // Pointers are confined before the components hear of the pause. An empty Ref, as Uncover
    // passes, takes the same route.
    PointerRouter::Get().Confine(cover);
    AnnounceLifecycle();
}

void App::Uncover() {
    Cover(nullptr);
}

Vec2 Screen::Size() {
    return CurrentRun().settings.screen.size;
}

float Screen::Aspect() {
    return Size().x / Size().y;
}

Rect Screen::SafeArea() {
    // A device that reports no safe area gets the whole screen, from zero to its size.
    return CurrentRun().settings.screen.safeArea.value_or(Rect{{}, Size()});
}

Orientation Screen::CurrentOrientation() {
    return CurrentRun().settings.screen.orientation;
}

} // namespace Engine
