#pragma once

#include "Game/Scene/Services.h"
#include "Game/Utils/Data/DataManager.h"
#include "Support/EngineTest.h"
#include "Support/RecordingAudio.h"

// The camera, the save manager and the audio controllers, without the rest of the game.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        device.audio = &audio;
        Launch();
    }

    void Launch() {
        Relaunch();
        runtime->LoadScene(BuildServices);
    }

    // A rectangle in the middle of a screen canvas of its own.
    static Object& NewRect(Vec2 size = {600, 400}) {
        Object& canvas = Scene::Root().AddChild("canvas").Add<ScreenCanvas>().Host();
        return canvas.AddChild("rect").Place(Anchor::CENTER, {}, size);
    }

    RecordingAudio audio;
};
