/*
 * Draws whole frames into a recording backend and checks colours, draw calls, rasterized pictures
 * and texture memory. The expected colours rely on the test pictures: red grows from 0 to 1 from
 * left to right, green from top to bottom, and blue stays 0. A default frame is 1920 by 1080
 * pixels with 100 pixels to a unit. Textures and rasterized pictures carry over from one draw to
 * the next, so the order of the draws within a test matters.
 */
#include "Engine/Render/Atlas.h"
#include "Support/DrawingTest.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Rasterized = RecordingGraphics::Rasterized;

using Drawing = DrawingTest;

TEST_F(Drawing, GoesByLayerThenOrderThenHierarchyAcrossSpritesAndCanvases) {
    Object& nested = canvas->AddChild("nested");
    auto& inner = nested.Add<Canvas>();
    AddBox(nested, {50, 50}, {0, 0, 1});
    AddBox(*canvas, {50, 50}, {1, 1, 1});
    auto& sprite = Spawn<SpriteRenderer>(MakeSprite("fish", 100, 100));
    const auto top = [&] {
        Draw();
        return graphics.ColorAt(MIDDLE);
    };

    // With all orders equal, the sprite wins because it comes last in the hierarchy.
    EXPECT_THAT(top(), IsColor(0.5, 0.5, 0));
    // The nested canvas keeps its own order of 0 and so falls behind the white box, whose canvas
    // now has 5.
    canvas->Get<Canvas>().order = 5;
    EXPECT_THAT(top(), IsColor(1, 1, 1));
    inner.order = 7;
    EXPECT_THAT(top(), IsColor(0, 0, 1));
    sprite.sorting.order = 8;
    EXPECT_THAT(top(), IsColor(0.5, 0.5, 0));
    // The nested canvas takes over the layer of its parent but keeps its order 7, so it beats both
    // the white box and the sprite with order 8.
    canvas->Get<Canvas>().layer = SortingLayer::UI;
    EXPECT_THAT(top(), IsColor(0, 0, 1));
    EXPECT_EQ(inner.EffectiveSorting(), (Sorting{SortingLayer::UI, 7}));
}

TEST_F(Drawing, LeavesOutWhatCannotBeSeen) {
    const Sprite sprite = MakeSprite("fish", 100, 100);
    const auto addUnder = [&]() -> Object& {
        Object& parent = Scene::Root().AddChild("parent");
        parent.AddChild("fish").Add<SpriteRenderer>(sprite);
        return parent;
    };
    addUnder().SetActive(false);
    addUnder().SetHidden(true);
    addUnder().SetScale(0);
    // The left edge is at 960 + 1020 - 50 = 1930, just outside the frame of 1920.
    addUnder().SetPosition({10.2f, 0});
    Spawn<SpriteRenderer>(sprite).SetEnabled(false);
    AddBox(*canvas, {50, 50}).Host().Add<CanvasGroup>().alpha = 0;
    Draw();
    EXPECT_THAT(graphics.calls, IsEmpty());
    // Hidden pictures must not even be rasterized.
    EXPECT_THAT(graphics.RasterizedSoFar(), IsEmpty());

    // The move brings that left edge to 1910, which uncovers this one sprite.
    camera->Host().SetPosition({0.2f, 0});
    Draw();
    EXPECT_THAT(graphics.DrawnBounds().min, IsAt(1910, 490));
}

TEST_F(Drawing, PutsThePivotOnTheObjectAndFlipsAboutIt) {
    // The pivot is the bottom left corner, so the picture extends right and up. The point 150
    // right and 75 up lies at 150 / 200 = 0.75 across and 25 / 100 = 0.25 down.
    auto& renderer = Spawn<SpriteRenderer>(MakeSprite("rod", 200, 100, "data-pivot='0 100'"));
    Draw();
    EXPECT_THAT(graphics.ColorAt(MIDDLE + Vec2(150, -75)), IsColor(0.75, 0.25, 0));
    renderer.flipX = true;
    Draw();
    EXPECT_THAT(graphics.ColorAt(MIDDLE + Vec2(-150, -75)), IsColor(0.75, 0.25, 0));
}

TEST_F(Drawing, SharesCallsUnlessSomethingInBetweenOverlaps) {
    const Sprite small = MakeSprite("small", 50, 50);
    const Sprite large = MakeSprite("large", 600, 600);
    // Small and large sprites alternate in drawing order, but the small ones at y = 3 stay clear
    // of the large ones, which reach up to -2.5. That allows them to be regrouped without changing
    // the image.
    for (int i = 0; i < 8; ++i) {
        Spawn<SpriteRenderer>(small).Host().SetPosition({i - 4, 3});
        Spawn<SpriteRenderer>(large).Host().SetPosition({i * 2 - 7, -4}).SetScale(0.5f);
    }
    AddBox(*canvas, {50, 50});
    canvas->AddChild("label").Add<Label>("12", TextStyle{.outline = Color::Black()});
    Draw();
    EXPECT_EQ(runtime->DrawCalls(), 2);

    // This one lies on a large sprite and must be drawn after it, which costs a call. If it were
    // merged into the earlier one, the large sprite would show here with a green of about 0.17.
    Spawn<SpriteRenderer>(small).Host().SetPosition({-7, -3});
    Draw();
    EXPECT_EQ(runtime->DrawCalls(), 3);
    EXPECT_THAT(graphics.ColorAt(camera->WorldToScreen({-7, -3})), IsColor(0.5, 0.5, 0));
}

TEST_F(Drawing, SkipsWhatAnOpaquePictureHides) {
    Spawn<SpriteRenderer>(MakeSprite("fish", 100, 100));
    auto& backdrop = Spawn<SpriteRenderer>(MakeSprite("backdrop", 1920, 1080, "data-density='0.1'"));
    Draw();
    ASSERT_THAT(graphics.calls, ElementsAre(Field(&RecordingGraphics::Call::blend, Blend::Replace)));
    // Two triangles: just the backdrop's rectangle is left.
    EXPECT_EQ(graphics.calls[0].corners.size(), 6);

    backdrop.color.a = 0.5f;
    Draw();
    // Half the backdrop and half the fish: red is (911 / 1920 + 0.01) / 2 = 0.24, green is (491 /
    // 1080 + 0.01) / 2 = 0.23.
    EXPECT_THAT(graphics.ColorAt(MIDDLE + Vec2(-49, -49)), IsColor(0.24, 0.23, 0));
}

TEST_F(Drawing, RasterizesAtTheSizeThatShows) {
    graphics.frameSize = {1280, 720};
    // The first size is 300 * 1.5 * 720 / 1080 = 300. At scale 0.3 that would be 90, but the
    // picture is made at a quarter, 75. The full frame needs 300 * 1.5 = 450.
    auto& renderer = Spawn<SpriteRenderer>(MakeSprite("fish", 300, 300, "data-density='1.5'"));
    Draw();
    renderer.Host().SetScale(0.3f);
    Draw();
    renderer.Host().SetScale(1);
    graphics.frameSize = {1920, 1080};
    // Repeated draws must settle on one new picture, not make one in each frame.
    for (int frame = 0; frame < 30; ++frame)
        Draw();
    const auto width = [](int pixels) { return Field(&Rasterized::width, pixels); };
    EXPECT_THAT(graphics.RasterizedSoFar(), ElementsAre(width(300), width(75), width(450)));
}

TEST_F(Drawing, MakesLoadedPicturesAheadOnAnotherThreadWhileWatched) {
    graphics.watched = true;
    const Sprite later = MakeSprite("later", 100, 100);
    Draw();
    EXPECT_THAT(graphics.RasterizedSoFar(), IsEmpty());
    // The picture arrives at some later draw, depending on the other thread, so the loop goes on
    // until a texture exists.
    while (graphics.TexturePixels() == 0)
        Draw();

    Spawn<SpriteRenderer>(later);
    Draw();
    EXPECT_THAT(graphics.ColorAt(MIDDLE), IsColor(0.5, 0.5, 0));
    EXPECT_THAT(graphics.RasterizedSoFar(), ElementsAre(Field(&Rasterized::onMainThread, false)));
}

TEST_F(Drawing, MakesEachMissingPictureOnceAndShowsItInTheSameFrame) {
    const Sprite fish = MakeSprite("fish", 100, 100);
    for (const float x : {-3.0f, 0.0f, 3.0f})
        Spawn<SpriteRenderer>(fish).Host().SetPosition({x, 0});
    Spawn<SpriteRenderer>(MakeSprite("rock", 100, 100)).Host().SetPosition({0, 3});
    Draw();
    EXPECT_EQ(graphics.RasterizedSoFar().size(), 2);
    for (const Vec2& at : {Vec2{-3, 0}, {0, 0}, {3, 0}, {0, 3}})
        EXPECT_THAT(graphics.ColorAt(camera->WorldToScreen(at)), IsColor(0.5, 0.5, 0)) << at.x << ", " << at.y;
}

TEST_F(Drawing, ALargePictureThatFindsNoRoomInTheAtlasGetsATextureOfItsOwnRatherThanANewPage) {
    // Each picture is visible for a single draw, yet keeps its place in the atlas afterwards. That
    // is how the tiles fill the page.
    const auto show = [&](const std::string& key, int side) {
        auto& renderer = Spawn<SpriteRenderer>(MakeSprite(key, side, side));
        Draw();
        renderer.Host().SetActive(false);
    };
    // With its edge, each takes an eighth of a page's width and height.
    for (int tile = 0; tile < 64; ++tile)
        show("tile" + std::to_string(tile), 190);
    const std::size_t page = graphics.TexturePixels();
    ASSERT_EQ(page, std::size_t{1536} * 1536);

    // 380 pixels and the edge.
    const std::size_t large = std::size_t{382} * 382;
    show("large", 380);
    EXPECT_EQ(graphics.TexturePixels(), page + large);
    // A small picture does open a second page when the first is full.
    show("small", 100);
    EXPECT_EQ(graphics.TexturePixels(), 2 * page + large);
}

TEST_F(Drawing, AnAtlasRefusesAPictureLargerThanAPageByItsSize) {
    Atlas atlas(graphics);
    // The edge adds two pixels to each dimension, and the message gives the size with it.
    const Cutout wide(Bitmap(1600, 10, {255, 255, 255, 255}));
    EXPECT_THAT([&] { atlas.Add(wide); },
                ThrowsMessage<std::invalid_argument>("A picture of 1602x12 pixels is larger than an atlas page"));
}

TEST_F(Drawing, WhileWatchedALargePictureShowsCoarseUntilTheWholeOneIsMadeOnAnotherThread) {
    graphics.watched = true;
    Spawn<SpriteRenderer>(MakeSprite("deck", 1600, 1000));
    Draw();
    const auto width = [](int pixels) { return Field(&Rasterized::width, pixels); };
    // The first draw makes do with a quarter of the width.
    EXPECT_THAT(graphics.RasterizedSoFar(), ElementsAre(width(400)));
    EXPECT_THAT(graphics.ColorAt(MIDDLE), IsColor(0.5, 0.5, 0));

    // 1600 * 1000 pixels can't be reached before the whole picture has its texture. Until then
    // each frame must show something.
    while (graphics.TexturePixels() < 1'600'000) {
        Draw();
        ASSERT_THAT(graphics.ColorAt(MIDDLE), IsColor(0.5, 0.5, 0));
    }
    // The coarse one's texture went when the whole one came.
    EXPECT_LT(graphics.TexturePixels(), 1'600'000 + 400 * 250);
    EXPECT_THAT(graphics.RasterizedSoFar(),
                ElementsAre(width(400), AllOf(width(1600), Field(&Rasterized::onMainThread, false))));
}

TEST_F(Drawing, LetsGoOfTheLargePicturesLongestUnused) {
    graphics.frameSize = {640, 360};
    auto& renderer = Spawn<SpriteRenderer>();
    for (int i = 0; i < 12; ++i) {
        renderer.sprite = MakeSprite(std::to_string(i), 1920, 1080);
        for (int frame = 0; frame < 130; ++frame)
            Draw();
    }
    // Each picture takes 640 * 360 pixels at this frame size, so fewer than five of the twelve may
    // remain.
    EXPECT_LT(graphics.TexturePixels(), 640 * 360 * 5);

    // Picture 10 is still held and the count stays at 12, while picture 0 was dropped and has to
    // be made again.
    for (const auto& [key, made] : {std::pair{"10", 12}, {"0", 13}}) {
        renderer.sprite = Sprite::Load(key);
        Draw();
        EXPECT_EQ(graphics.RasterizedSoFar().size(), made);
        EXPECT_THAT(graphics.ColorAt({160, 180}), IsColor(0.25, 0.5, 0));
    }
}

TEST_F(Drawing, DarknessDeepensDownwardsAndAStrongerLightReachesFurther) {
    camera->background = Color::White();
    auto& darkness = Spawn<Darkness>();
    darkness.color = Color::Black();
    // Darkness grows from none at y = 4 to full at y = 0, so y = 2 is half dark. The points at x =
    // -9 are out of the light's reach.
    darkness.startY = 4;
    darkness.fullY = 0;
    auto& light = Spawn<Light>();
    light.Host().SetPosition({0, -2});
    const auto brightness = [&](Vec2 point) { return graphics.ColorAt(camera->WorldToScreen(point)).r; };

    light.intensity = 1.5f;
    Draw();
    EXPECT_EQ(brightness({-9, 4.5f}), 1);
    EXPECT_NEAR(brightness({-9, 2}), 0.5, 0.02);
    EXPECT_GT(brightness({0, -2}), 0.8);
    EXPECT_NEAR(brightness({4.5f, -2}), 0, 0.01);

    light.intensity = 7;
    Draw();
    EXPECT_GT(brightness({4.5f, -2}), 0.4);
    light.SetActive(false);
    Draw();
    EXPECT_NEAR(brightness({0, -2}), 0, 0.01);
}

TEST_F(Drawing, TheShineCrossesTheSpriteFromLeftToRight) {
    auto& renderer = Spawn<SpriteRenderer>(MakeSprite("fish", 400, 100));
    renderer.material = Material(Material::Effect::Shine);
    // The picture has no blue of its own, so any blue measured comes from the shine.
    const auto shineAt = [&](float progress, float x) {
        renderer.material.Set(Material::Property("_Progress"), progress);
        Draw();
        return graphics.ColorAt(MIDDLE + Vec2(x, 0)).b;
    };
    EXPECT_EQ(shineAt(0, -190), 0);
    EXPECT_GT(shineAt(0.6f, -100), 0.6);
    EXPECT_EQ(shineAt(0.6f, 100), 0);
    EXPECT_GT(shineAt(1.2f, 100), 0.6);
    renderer.material.Set(Material::Property("_ShineColor"), Color::Clear());
    EXPECT_EQ(shineAt(1.2f, 100), 0);
}

TEST_F(Drawing, ParticlesLiveOutTheirTimeAndLeaveTheRunsRandomNumbersAlone) {
    // A copy of the run's stream. It yields the same next value at the end unless the particles
    // drew from the original.
    RandomStream untouched = Random();
    auto& emitter = Spawn<ParticleEmitter>(ParticleStyle{
        .sprite = MakeSprite("bubble", 20, 20), .burst = 5, .rate = 10, .speed = {2, 2}, .direction = {90, 90}});
    emitter.Play();
    Run(0.55f);
    // The burst gives 5, and 10 a second over 0.55 s give 5 more.
    EXPECT_EQ(emitter.Count(), 10);
    emitter.Stop();
    emitter.Host().SetPosition({50, 0});
    Run(0.2f);
    runtime->Draw();
    // Emitted particles don't follow the emitter. The oldest have risen for 0.75 s at speed 2,
    // which is 150 pixels, and half their size is 10.
    EXPECT_THAT(graphics.DrawnBounds().min, IsAt(950, 540 - 150 - 10));
    Run(1);
    EXPECT_EQ(emitter.Count(), 0);
    EXPECT_EQ(Random().Value(), untouched.Value());

    emitter.Play();
    // Destroying the emitter takes its living particles along, unlike Stop.
    emitter.Host().Destroy();
    Draw();
    EXPECT_THAT(graphics.calls, IsEmpty());
}
