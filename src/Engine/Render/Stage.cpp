#include "Engine/Render/Stage.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

namespace {

constexpr float SCALE_STEPS = 12;
constexpr float SMALLEST_SCALE = 1.0f / 3;
constexpr float LARGEST_SCALE = 2;
// All pictures are made anew for another scale, so that waits until the window's edge has been let go.
constexpr int FRAMES_BEFORE_RESCALE = 20;
// Pictures this near to the view, in views, are made ahead.
constexpr float LOOK_AHEAD = 0.5f;

} // namespace

Stage::Stage(GraphicsDevice& device) : _device(device) {}

Stage::~Stage() = default;

Painter& Stage::PainterFor(Vec2 frameSize) {
    _framesAtThisSize = frameSize == _frameSize ? std::min(_framesAtThisSize + 1, FRAMES_BEFORE_RESCALE) : 0;
    _frameSize = frameSize;
    const float steps = std::ceil(frameSize.y * SCALE_STEPS / ScreenCanvas::REFERENCE_SIZE.y);
    const float scale = std::clamp(steps / SCALE_STEPS, SMALLEST_SCALE, LARGEST_SCALE);
    if (!_painter || (scale != _scale && _framesAtThisSize == FRAMES_BEFORE_RESCALE)) {
        _painter = std::make_unique<Painter>(_device, scale);
        _scale = scale;
    }
    return *_painter;
}

void Stage::Draw(const Object& root) {
    const Vec2 frameSize = _device.BeginFrame(Camera::Main ? Camera::Main->background : Color::Black());
    Painter& painter = PainterFor(frameSize);
    painter.BeginFrame(frameSize, Camera::MainToPixels(frameSize));

    const Rect view = Camera::MainView();
    const Rect nearby = Rect::Around(view.Center(), view.Size() * (1 + 2 * LOOK_AHEAD));
    const std::span<const DrawList::Item> items = _list.Collect(root, nearby);
    DrawItems(painter, items, view);
    // Pictures that it had to make are made side by side, rather than one after another.
    if (painter.MakeMissingPictures())
        DrawItems(painter, items, view);
    _drawCalls = painter.EndFrame();
}

void Stage::DrawItems(Painter& painter, std::span<const DrawList::Item> items, const Rect& view) {
    for (const DrawList::Item& item : items) {
        if (item.renderer->color.a * item.look.tint.a <= 0)
            continue;
        painter.BeginRenderer(item.renderer->Host().ToWorld(), item.look);
        if (item.bounds.Overlaps(view))
            item.renderer->Draw(painter);
        else
            item.renderer->Anticipate(painter);
    }
}

} // namespace Engine
