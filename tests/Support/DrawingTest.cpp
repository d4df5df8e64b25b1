/*
 * Starts an engine on recorded graphics and test-made content, then gives tests a camera, a canvas
 * and helpers to draw with.
 */
#include "Support/DrawingTest.h"

using namespace Engine;

DrawingTest::DrawingTest() {
    // Graphics and content are set before Relaunch, so that the engine starts with them.
    device.graphics = &graphics;
    settings.contentFolder = content.Path();
    std::filesystem::create_directory(content.Path() / "art");
    Relaunch();
    camera = Spawn<Camera>();
    // Half the 1080 pixels of height over 5.4 gives 100 pixels per unit.
    camera->size = 5.4f;
    canvas = Spawn<ScreenCanvas>();
}

Sprite DrawingTest::MakeSprite(const std::string& key, int width, int height, const std::string& attributes) {
    content.Write("art/" + key + ".svg",
                  fmt::format(R"(<?xml version="1.0"?><svg width="{0}" height="{1}" viewBox="0 0 {0} {1}" {2}></svg>)",
                              width, height, attributes));
    return Sprite::Load(key);
}

Image& DrawingTest::AddBox(Object& parent, Vec2 size, Color color) {
    auto& image = parent.AddChild("box").SetSize(size).Add<Image>();
    image.color = color;
    return image;
}

void DrawingTest::Draw() {
    RunFrames();
    runtime->Draw();
}
