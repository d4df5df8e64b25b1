/*
 * Turns rectangles and corner quads from the renderers into tinted vertices in frame pixels and
 * queues them in the batcher. A frame starts with BeginFrame; BeginRenderer then sets the look and
 * the space that later drawing calls share. MakeMissingPictures makes what the first pass lacked
 * and, when it returns true, wants the drawing repeated. EndFrame flushes the batch.
 */
#include "Engine/Render/Painter.h"

namespace Engine {

namespace {

// From this share of the frame on, a cheaper way to fill a quad is worth a draw call of its own.
constexpr float LARGE_SHARE = 0.08f;

Rect BoundsOf(const Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad)
        bounds = bounds.United({vertex.position, vertex.position});
    return bounds;
}

bool Covers(const Quad& quad, const Rect& frame) {
    const Rect bounds = BoundsOf(quad);
    // The bounds of a slanted quad can contain the frame while its corners stay bare, so only
    // upright quads count. The quarter pixel of slack still leaves the outermost pixel centres
    // covered, as they lie half a pixel in.
    const bool upright = quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[3].position.x;
    return upright && bounds.Contains(frame.min + 0.25f) && bounds.Contains(frame.max - 0.25f);
}

} // namespace

Painter::Painter(GraphicsDevice& device, float scale)
    : _device(device), _atlas(device), _pictures(device, _atlas, scale), _font(device, _atlas) {}

void Painter::BeginFrame(Vec2 frameSize, const Affine& worldToPixels) {
    _frame = {{}, frameSize};
    _worldToPixels = worldToPixels;
    _batcher.Discard();
    _pictures.BeginFrame();
}

bool Painter::MakeMissingPictures() {
    if (!_pictures.MakeGathered())
        return false;
    // Pictures that were only noted drew nothing, so the batch has gaps.
    _batcher.Discard();
    return true;
}

void Painter::BeginRenderer(const Affine& toWorld, const Look& look) {
    _batcher.EndRun();
    // The look must be in place before SetSpace, which reads its distortion.
    _look = look;
    SetSpace(toWorld);
}

void Painter::SetSpace(const Affine& toWorld) {
    _toPixels = _worldToPixels * (_look.distortion * toWorld);
}

float Painter::PixelsPerUnit() const {
    // The longer axis decides, so a sprite stretched one way gets a picture fine enough for that
    // way.
    return std::sqrt(std::max(SquaredLength(_toPixels.x), SquaredLength(_toPixels.y)));
}

Pixel Painter::Ink(Color color) const {
    const Color tinted = (_look.greyed ? Greyed(color) : color) * _look.tint;
    const float alpha = Clamp01(tinted.a);
    // Channels are clamped before they are multiplied, so none exceeds the alpha and adds light by
    // accident. Untinted white at alpha 0.5 becomes 127 in all four bytes.
    return ToPixel({Clamp01(tinted.r) * alpha, Clamp01(tinted.g) * alpha, Clamp01(tinted.b) * alpha, alpha});
}

Pixel Painter::Glow(Color color) const {
    Pixel ink = Ink(color);
    ink.a = 0;
    return ink;
}

const Picture& Painter::PictureOf(Sprite sprite, float unitsPerPixel) {
    const Finish finish = _look.greyed ? Finish::Grey : Finish::Plain;
    return _pictures.Get(_pictures.RenditionFor(SpriteAsset::Of(sprite), finish, unitsPerPixel * PixelsPerUnit()));
}

const Picture* Painter::OverlayOf(Sprite sprite, float unitsPerPixel, Finish finish) {
    return _pictures.GetSoon(_pictures.RenditionFor(SpriteAsset::Of(sprite), finish, unitsPerPixel * PixelsPerUnit()));
}

void Painter::Prepare(Sprite sprite, float unitsPerPixel) {
    // The result is dropped on purpose: asking for the picture is what orders it.
    if (_device.IsWatched())
        OverlayOf(sprite, unitsPerPixel, Finish::Plain);
}

Quad Painter::QuadOf(const Rect& rect, const Rect& uv, Pixel ink) const {
    // Corners 0 and 1 share the rectangle's lower y, and 0 and 3 its lower x. Covers relies on
    // this order.
    return {{{_toPixels.Point(rect.min), ink, uv.min},
             {_toPixels.Point({rect.max.x, rect.min.y}), ink, {uv.max.x, uv.min.y}},
             {_toPixels.Point(rect.max), ink, uv.max},
             {_toPixels.Point({rect.min.x, rect.max.y}), ink, {uv.min.x, uv.max.y}}}};
}

bool Painter::IsLarge(const Quad& quad) const {
    const Vec2 shown = BoundsOf(quad).Intersected(_frame).Size() / _frame.Size();
    // Two negative sides, from a quad beyond a corner of the frame, would multiply to a positive
    // share, hence the test of x.
    return shown.x > 0 && shown.x * shown.y >= LARGE_SHARE;
}

void Painter::Add(const Texture* texture, bool opaque, const Quad& quad) {
    if (!BoundsOf(quad).Overlaps(_frame))
        return;
    const bool replaces = opaque && IsLarge(quad);
    // An opaque quad over the whole frame hides all that was queued before it.
    if (replaces && Covers(quad, _frame))
        _batcher.Discard();
    _batcher.Add(texture, replaces ? Blend::Replace : Blend::Over, quad);
}

void Painter::Draw(const Picture& picture, const Rect& rect, Pixel ink, const Rect& part) {
    const Rect shown = part.Intersected(picture.area);
    // The whole ink is compared, not just its alpha, because a Glow has no alpha and still shows.
    if (ink == Pixel{} || shown.min.x >= shown.max.x || shown.min.y >= shown.max.y)
        return;
    const auto map = [&](const Rect& from, const Rect& to) {
        return Rect{to.PointAt(from.ShareOf(shown.min)), to.PointAt(from.ShareOf(shown.max))};
    };
    // The visible part is mapped twice, to the target and to the texture. With the whole drawn
    // over 0 to 8 and an area from 0.25 to 0.75, the quad spans 2 to 6 and takes the full uv.
    Add(picture.texture, picture.opaque && ink.a == 255, QuadOf(map(part, rect), map(picture.area, picture.uv), ink));
}

void Painter::Fill(const Rect& rect, Pixel ink) {
    if (ink == Pixel{})
        return;
    if (const Quad bare = QuadOf(rect, {}, ink); IsLarge(bare))
        Add(nullptr, ink.a == 255, bare);
    else
        Draw(_atlas.White(), rect, ink);
}

void Painter::Fill(const std::array<Vec2, 4>& corners, const std::array<Pixel, 4>& inks) {
    const Picture& white = _atlas.White();
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {_toPixels.Point(corners[i]), inks[i], white.uv.Center()};
    Add(white.texture, false, quad);
}

// Neighbouring cells that do not differ from left to right become one quad.
void Painter::DrawGrid(const Picture* picture, const Rect& area, glm::ivec2 cells) {
    const Rect uv = picture ? picture->uv : Rect{};
    const auto ink = [&](int x, int y) { return _gridInks[y * (cells.x + 1) + x]; };
    const auto vertex = [&](int x, int y) {
        const Vec2 share = Vec2(x, y) / Vec2(cells);
        return Vertex{_toPixels.Point(area.PointAt(share)), ink(x, y), uv.PointAt(share)};
    };
    for (int y = 0; y < cells.y; ++y) {
        const auto isEven = [&](int x) { return ink(x, y) == ink(x + 1, y) && ink(x, y + 1) == ink(x + 1, y + 1); };
        for (int left = 0, right = 1; left < cells.x; left = right++) {
            // Inks A A A B B along both edges of four cells give quads over cells 0 to 1, 2, and
            // 3.
            while (right < cells.x && isEven(left) && isEven(right))
                ++right;
            // In an even run the left corners speak for all, so a run is skipped when both are
            // blank.
            if (!isEven(left) || ink(left, y) != Pixel{} || ink(left, y + 1) != Pixel{})
                Add(picture ? picture->texture : nullptr, false,
                    {vertex(left, y), vertex(right, y), vertex(right, y + 1), vertex(left, y + 1)});
        }
    }
}

} // namespace Engine
