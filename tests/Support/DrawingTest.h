#pragma once

#include "Support/EngineTest.h"
#include "Support/RecordingGraphics.h"
#include "Support/TemporaryFolder.h"

// An engine that draws on a recording device, with pictures of the test's own. A camera over the origin shows 100
// pixels to the world unit on black, and a canvas covers the screen with a pixel to each of its units.
class DrawingTest : public EngineTest {
protected:
    static inline const Engine::Vec2 MIDDLE{960, 540};

    DrawingTest();

    // Writes a picture's file, with further attributes on its root, and loads it.
    Engine::Sprite MakeSprite(const std::string& key, int width, int height, const std::string& attributes = {});
    // A plain image in the middle of `parent`.
    static Engine::Image& AddBox(Engine::Object& parent, Engine::Vec2 size, Engine::Color color = {});
    // Runs a frame and draws it.
    void Draw();

    TemporaryFolder content;
    RecordingGraphics graphics;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Object> canvas;
};

MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max<double>({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) < 0.025;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return Engine::Distance(arg, Engine::Vec2(x, y)) < 0.01f;
}
