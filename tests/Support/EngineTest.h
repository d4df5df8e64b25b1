#pragma once

#include "Engine/Engine.h"
#include "Engine/Runtime.h"
#include "Support/BuildFolders.h"
#include "Support/FakeDevice.h"
#include "Support/LogRecorder.h"
#include "Support/RecordingAudio.h"

#include <gmock/gmock.h>

#include <optional>

// A running engine with an empty scene, on a fake device. The test fails if an error is logged that it has not
// taken with log.TakeErrors().
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    EngineTest() { Relaunch(); }
    void TearDown() override;

    // Quits and starts again with an empty scene, on `device` and `settings` as they are now.
    void Relaunch();
    void RunFrames(int count = 1);
    // Runs that much real time, rounded to whole frames.
    void Run(float seconds);

    // A new object holding a T, which wakes at once.
    template <class T, class... Args> T& Spawn(Args&&... args) {
        return Engine::Scene::Root().AddChild("object").Add<T>(std::forward<Args>(args)...);
    }

    LogRecorder log;
    MemoryFiles files;
    ScriptedNetwork network;
    ManualClock clock;
    RecordingAudio audio;
    Engine::Device device{.files = files, .network = network, .clock = clock, .audio = &audio};
    Engine::RuntimeSettings settings{.contentFolder = ShippedContentFolder(), .seed = 1};
    std::optional<Engine::Runtime> runtime;
};
