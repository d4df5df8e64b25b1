#pragma once

#include "Engine/Render/DrawList.h"

#include <memory>

namespace Engine {

class GraphicsDevice;
class Painter;

// Draws the scene as the main camera sees it.
class Stage {
public:
    explicit Stage(GraphicsDevice& device);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    void Draw(const Object& root);
    // How many the last frame took.
    int DrawCalls() const { return _drawCalls; }

private:
    Painter& PainterFor(Vec2 frameSize);
    void DrawItems(Painter& painter, std::span<const DrawList::Item> items, const Rect& view);

    GraphicsDevice& _device;
    DrawList _list;
    std::unique_ptr<Painter> _painter;
    float _scale = 0;
    Vec2 _frameSize;
    int _framesAtThisSize = 0;
    int _drawCalls = 0;
};

} // namespace Engine
