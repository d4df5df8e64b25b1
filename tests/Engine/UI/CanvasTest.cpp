/*
 * Checks where canvas objects land and which pixels they draw. Geometry tests run frames and read
 * positions, while picture tests draw and sample colours, with both relying on the canvas, camera
 * and graphics that the shared fixture supplies.
 */
#include "Support/DrawingTest.h"

using namespace Engine;

using Canvases = DrawingTest;

TEST_F(Canvases, HoldTheReferenceSizeOnAnyScreenAndFollowTheCamera) {
    Object& corner = canvas->AddChild("corner").Place(Anchor::TOP_RIGHT, {}, {10, 10});
    camera->Host().SetPosition({3, -150});
    camera->size = 2;
    // The canvas keeps 1920x1080 visible and grows along one axis: 1024/1920 is the smaller ratio,
    // so 768 becomes 1440 high, while 540/1080 makes 1260 become 2520 wide.
    for (const auto& [screen, size] :
         {std::pair<Vec2, Vec2>{{1280, 720}, {1920, 1080}}, {{1024, 768}, {1920, 1440}}, {{1260, 540}, {2520, 1080}}}) {
        runtime->SetScreen({screen});
        RunFrames();
        EXPECT_THAT(canvas->Size(), IsAt(size.x, size.y));
        // Camera size is half the visible height, so the top edge lies at -150 + 2 = -148 and the
        // right edge at 3 + 2 * aspect.
        EXPECT_THAT(corner.Position(), IsAt(3 + 2 * screen.x / screen.y, -148));
        EXPECT_THAT(ScreenCanvas::LocalToScreen(corner, {}), IsAt(screen.x, 0));
        EXPECT_THAT(ScreenCanvas::ScreenToLocal(canvas, {}), IsAt(-size.x / 2, size.y / 2));
    }
}

TEST_F(Canvases, ImagesKeepTheirBordersFillFromTheLeftAndKeepTheirShape) {
    Image& image = AddBox(*canvas, {1000, 400});
    const auto at = [&](float x, float y) {
        Draw();
        // The 1000x400 box is centred on 1920x1080, so its top left corner is at (460, 340).
        return graphics.ColorAt(Vec2(460, 340) + Vec2(x, y));
    };

    image.sprite = MakeSprite("panel", 100, 100, "data-slice='20 10 30 40'");
    EXPECT_THAT(at(15, 5), IsColor(0.15, 0.05, 0));
    // The stretched middle: (495 - 20) / 950 is half way, giving 20 + 0.5 * 50 = 45 of the
    // sprite's 100 pixels.
    EXPECT_THAT(at(495, 185), IsColor(0.45, 0.35, 0));
    EXPECT_THAT(at(975, 365), IsColor(0.75, 0.65, 0));

    image.fill = 0.5f;
    EXPECT_THAT(at(495, 185), IsColor(0.45, 0.35, 0));
    // Half the fill cuts the picture at 460 + 500 without squeezing it, so the colour sampled
    // above stays the same.
    EXPECT_THAT(graphics.DrawnBounds().max, IsAt(960, 740));

    image.fill = 1;
    image.Host().SetWidth(25);
    // Borders of 20 and 30 do not fit into 25, so they shrink by half, and about 5 pixels in shows
    // sprite pixel 10.
    EXPECT_THAT(at(492, 2), IsColor(0.1, 0.04, 0));

    image.sprite = MakeSprite("icon", 100, 50);
    image.preserveAspect = true;
    image.Host().SetWidth(200);
    Draw();
    EXPECT_THAT(graphics.DrawnBounds().min, IsAt(860, 490));
}

TEST_F(Canvases, TiledImagesScrollWithinTheirRectangle) {
    auto& belt = canvas->AddChild("belt").SetSize({500, 100}).Add<TiledImage>(MakeSprite("belt", 100, 50));
    belt.scroll = -1.25f;
    Draw();
    // The sprite is scaled to the belt's height, so a tile is 200 wide. At x = 10 that gives 0.05
    // - 1.25 = -1.2, which wraps to 0.8.
    for (const auto& [x, red] : {std::pair{10, 0.8}, {70, 0.1}, {490, 0.2}})
        EXPECT_THAT(graphics.ColorAt({710 + x, 540}), IsColor(red, 0.5, 0)) << x;
    EXPECT_THAT(graphics.DrawnBounds().Size(), IsAt(500, 100));
}

TEST_F(Canvases, LayoutGroupsPlaceActiveChildrenInRows) {
    Object& list = canvas->AddChild("list").SetSize({600, 400});
    auto& group = list.Add<LayoutGroup>();
    group.spacing = {20, 10};
    Object& first = list.AddChild("first").SetSize({100, 50});
    list.AddChild("inactive").SetSize({100, 50}).SetActive(false);
    Object& wide = list.AddChild("wide").SetSize({200, 50}).SetPivot(Anchor::LEFT);
    Object& last = list.AddChild("last").SetSize({100, 50});
    RunFrames();
    // The active widths and two gaps make 440, so the row starts at -220. The inactive child takes
    // no room.
    EXPECT_THAT(first.LocalPosition(), IsAt(-170, 0));
    EXPECT_THAT(wide.LocalPosition(), IsAt(-100, 0));

    group.columns = 2;
    group.alignment = Anchor::TOP_LEFT;
    RunFrames();
    // Second row, first column: x is -300 + 50 and y is 200 - 50 - 10 - 25 = 115.
    EXPECT_THAT(last.LocalPosition(), IsAt(-250, 115));

    wide.Destroy();
    RunFrames();
    EXPECT_THAT(last.LocalPosition(), IsAt(-130, 175));
}
