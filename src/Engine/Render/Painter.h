#pragma once

#include "Engine/Render/Batcher.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Ink.h"
#include "Engine/Render/Look.h"
#include "Engine/Render/PictureCache.h"

namespace Engine {

// What renderers draw with. It holds the pictures for one scale of the frame.
class Painter {
public:
    static inline const Rect WHOLE{{0, 0}, {1, 1}};

    Painter(GraphicsDevice& device, float scale);

    void BeginFrame(Vec2 frameSize, const Affine& worldToPixels);
    void BeginRenderer(const Affine& toWorld, const Look& look);
    // Makes the pictures that the frame lacked, all at once. When there were any, what was drawn is forgotten, and
    // the frame should be drawn again.
    bool MakeMissingPictures();
    // Returns the number of draw calls.
    int EndFrame() { return _batcher.Flush(_device); }

    // The space that the positions given from now on are in.
    void SetSpace(const Affine& toWorld);
    float PixelsPerUnit() const;
    const Look& CurrentLook() const { return _look; }
    Font& GetFont() { return _font; }

    // A colour to paint with, and one that adds its light instead.
    Pixel Ink(Color color) const;
    Pixel Glow(Color color) const;

    // These take the size, in the current space, at which one pixel of the drawing will show.
    const Picture& PictureOf(Sprite sprite, float unitsPerPixel);
    // Null for the few frames that it takes to make.
    const Picture* OverlayOf(Sprite sprite, float unitsPerPixel, Finish finish);
    void Prepare(Sprite sprite, float unitsPerPixel);

    // Stretches a part of the picture, in shares from its bottom left, over `rect`.
    void Draw(const Picture& picture, const Rect& rect, Pixel ink, const Rect& part = WHOLE);
    void Fill(const Rect& rect, Pixel ink);
    void Fill(const std::array<Vec2, 4>& corners, const std::array<Pixel, 4>& inks);

    // Draws the picture, or bare colour, over `rect`, with the ink that `inkAt` gives for the points of a grid.
    template <class InkAt> void DrawShaded(const Picture* picture, const Rect& rect, glm::ivec2 cells, InkAt inkAt) {
        const Rect area = picture ? Rect{rect.PointAt(picture->area.min), rect.PointAt(picture->area.max)} : rect;
        _gridInks.clear();
        for (int y = 0; y <= cells.y; ++y)
            for (int x = 0; x <= cells.x; ++x)
                _gridInks.push_back(inkAt(area.PointAt(Vec2(x, y) / Vec2(cells))));
        DrawGrid(picture, area, cells);
    }

private:
    Quad QuadOf(const Rect& rect, const Rect& uv, Pixel ink) const;
    void Add(const Texture* texture, bool opaque, const Quad& quad);
    bool IsLarge(const Quad& quad) const;
    void DrawGrid(const Picture* picture, const Rect& area, glm::ivec2 cells);

    GraphicsDevice& _device;
    Atlas _atlas;
    PictureCache _pictures;
    Font _font;
    Batcher _batcher;

    Rect _frame;
    Affine _worldToPixels;
    Affine _toPixels;
    Look _look;
    std::vector<Pixel> _gridInks;
};

} // namespace Engine
