/*
 * Draws whole scenes through the engine on the real graphics device, in a window without a
 * display, and checks the colours of the picture that was saved. A test calls Launch first, which
 * starts the engine on that device and makes the camera and the canvas; it then adds objects and
 * calls Shoot. One scene shows many features together, the other is white all over, so that a dark
 * pixel betrays a seam or a fringe.
 */
#include "Platform/Graphics/WindowGraphics.h"

#include "Engine/Render/Ink.h"
#include "Platform/Folders.h"
#include "Platform/Graphics/Surface.h"
#include "Platform/Graphics/Window.h"
#include "Support/DrawingTest.h"
#include "Support/DriverMemory.h"

#include <SDL_image.h>

using namespace Engine;
using namespace Platform;

namespace {

constexpr Color PLUM = Color::Hex(0x3a2140);

// The engine on the real device, without a display.
class RealDrawing : public EngineTest {
protected:
    static inline const Vec2 SIZE{1280, 720};

    // The device, content folder and screen size are set before Relaunch so that the engine starts
    // with them. The camera and the canvas come after it, as they belong to the engine just
    // started.
    void Launch(const std::filesystem::path& contentFolder) {
        device.graphics = &graphics;
        settings.contentFolder = contentFolder;
        settings.screen.size = SIZE;
        Relaunch();
        Spawn<Camera>().size = 5.4f;
        canvas = Spawn<ScreenCanvas>(10);
    }

    // Returns the picture as read back from the PNG, so the checks cover the saving as well as the
    // drawing. The frames run first, to let objects spawned just before take effect.
    Bitmap Shoot(const std::filesystem::path& file) {
        RunFrames();
        const DriverMemory notOurs;
        runtime->Draw();
        window.SavePng(file);
        return ToBitmap(*Surface(IMG_Load(file.c_str())));
    }

    SpriteRenderer& AddSprite(std::string_view key, Vec2 position, float scale = 1) {
        auto& renderer = Spawn<SpriteRenderer>(Sprite::Load(key));
        renderer.Host().SetPosition(position).SetScale(scale);
        return renderer;
    }

    static Image& AddImage(Ref<Object> parent, std::string_view key, Vec2 position, Vec2 size) {
        return parent->AddChild("image").Place(Anchor::CENTER, position, size).Add<Image>(Sprite::Load(key));
    }

    static void AddLabel(Ref<Object> parent, std::string_view text, Vec2 position, Vec2 size, const TextStyle& style) {
        parent->AddChild("label").Place(Anchor::CENTER, position, size).Add<Label>(text, style);
    }

    // Apart from the water, which stretches across the whole view, these stand at negative x, to
    // the left of the panel that AddPanel puts on the canvas.
    void AddSea() {
        AddSprite("sea/water", {}).Host().SetScale({250, 1.2f});
        AddSprite("sea/band3/rock_2", {-6.5f, -4.2f});
        AddSprite("fish/fish_04/swim", {-8, 0}).flipX = true;
        AddSprite("fish/fish_02/swim", {-3, -1.5f}).Host().SetRotation(20);
        AddSprite("ui/glow", {-8, 1.6f}).material = Material(Material::Effect::Additive);
        for (const auto& [effect, x] : {std::pair{Material::Effect::Shine, -6.8f}, {Material::Effect::Grill, -2.4f}}) {
            // The assignment yields the renderer's own material, so the Set below changes what is
            // drawn and not a copy.
            Material& material = AddSprite("fish/fish_05/board", {x, 3.8f}, 0.55f).material = Material(effect);
            material.Set(Material::Property("_Progress"), 1);
        }
        AddSprite("equipment/hook_4", {-5, -1.8f}).Host().Add<Light>().intensity = 1.5f;
        Spawn<LineRenderer>().points = {{-4.4f, 2.5f}, {-4.8f, 0.5f}, {-5, -1.3f}};
        auto& bubbles = Spawn<ParticleEmitter>(ParticleStyle{
            .sprite = Sprite::Load("sea/bubble"), .rate = 12, .direction = {50, 130}, .scale = {0.4f, 1}});
        bubbles.Host().SetPosition({-1.5f, 0});
        bubbles.Play();
        // The lamp on the hook above stands at y = -1.8, deep in the darkness, so that its light
        // has something to show against.
        auto& darkness = Spawn<Darkness>();
        darkness.color = Color::Hex(0x050a20, 0.9f);
        darkness.startY = 2;
        darkness.fullY = -2;

        // This canvas stands in the world rather than on the screen: at a scale of 0.01 the frame
        // of 160 by 30 measures 1.6 by 0.3 world units.
        Object& bar = Spawn<Canvas>(1).Host().SetPosition({-8, 1.1f}).SetScale(0.01f);
        AddImage(bar, "ui/bar_frame", {}, {160, 30});
        AddImage(bar, "ui/bar_red", {}, {148, 20}).fill = 0.6f;
    }

    void AddPanel() {
        // Centred at x = 470 and 900 wide, the panel spans 20 to 920 and leaves the left half of
        // the screen to the sea.
        Object& panel = AddImage(canvas, "ui/panel", {470, 90}, {900, 840}).Host();
        AddLabel(panel, "AVAST, Today's Catch!", {0, 300}, {760, 100}, {.size = 76, .outline = PLUM});
        AddLabel(panel,
                 "Wears her <color=#ef5b5b>pearls</color> to breakfast and never hurries. Considers your hook "
                 "terribly common.",
                 {0, 170}, {720, 140}, {.size = 36, .color = PLUM, .wrap = true});
        AddLabel(panel, "Fine print: jiggly fjord 0123456789 × 5… Crème brûlée", {0, 70}, {720, 40},
                 {.size = 24, .color = PLUM, .align = TextAlign::Left});
        AddLabel(panel, "Shrunk, so that all of it fits its box", {0, 10}, {480, 60}, {.size = 60, .outline = PLUM});

        Object& icons = panel.AddChild("icons").SetLocalY(-100);
        icons.Add<LayoutGroup>().spacing = {20, 0};
        // One picture at ever smaller sizes, from 120 down to 24, shows how well it is scaled
        // down.
        for (const float size : {120.0f, 90.0f, 60.0f, 40.0f, 24.0f})
            AddImage(icons, "ui/mascot", {}, Vec2(size)).preserveAspect = true;
        for (const float x : {-260.0f, 0.0f, 260.0f}) {
            auto& button = AddImage(panel, "ui/button_green", {x, -270}, {240, 110}).Host().Add<Button>();
            // The left and middle buttons can be used and the right one cannot. With the press
            // sent to the middle one below, the shot shows a button at rest, one held down and one
            // disabled.
            button.interactable = x <= 0;
            AddLabel(button, "Claim", {0, 6}, {200, 70}, {.size = 48, .outline = PLUM});
        }
        // No release follows, so the button is still held when the shot is taken.
        runtime->Send({PointerEvent::Kind::Press, ScreenCanvas::LocalToScreen(panel, {0, -270})});

        Object& belt = canvas->AddChild("belt").Place(Anchor::CENTER, {470, -440}, {900, 130});
        belt.Add<TiledImage>(Sprite::Load("kitchen/conveyor")).scroll = 0.3f;
    }

    // Declared before the graphics, which are built on it and are destroyed before it.
    Window window{{.screenSize = SIZE, .headless = true}};
    WindowGraphics graphics{window, Folders::Resources() / WindowGraphics::TYPEFACE_FILE};
    Ref<Object> canvas;
};

// Needs the main camera, so it works only after Launch, and the point must lie within the view.
Color ColorAt(const Bitmap& frame, Vec2 worldPoint) {
    const glm::ivec2 pixel = Camera::Main->WorldToScreen(worldPoint);
    return ToColor(frame.At(pixel.x, pixel.y));
}

} // namespace

// The picture stays beside the test program, to be looked at.
TEST_F(RealDrawing, ShowsEveryFeature) {
    Launch(settings.contentFolder);
    AddSea();
    AddPanel();
    // Gives the emitter time to put out bubbles and the moving effects time to get under way.
    Run(1);
    const Bitmap frame = Shoot(Folders::Resources() / "showcase.png");

    // The test stops here on a wrong size, since the points below would then be looked up in the
    // wrong places.
    ASSERT_EQ(frame.width, 1280);
    // The two halves of the scene hold well over twelve sprites, images and labels, so the bound
    // is met only when several share a draw call.
    EXPECT_LE(runtime->DrawCalls(), 12);
    EXPECT_THAT(ColorAt(frame, {1.6f, 0}), IsColor(1, 0.95, 0.84));
    // Both points are equally deep, but the first is about 1 unit from the lamp at (-5, -1.8) and
    // the second 4.5 units away.
    EXPECT_GT(Lightness(ColorAt(frame, {-6, -2})), 2 * Lightness(ColorAt(frame, {-0.5f, -2})));
    // The middle of the fish with the grill effect at full progress, which must look clearly
    // warmer than it is blue.
    const Color grilled = ColorAt(frame, {-2.4f, 3.8f});
    EXPECT_GT(grilled.r, 1.5 * grilled.b);
}

TEST_F(RealDrawing, LeavesNoSeamsOrDarkFringes) {
    const TemporaryFolder content;
    std::filesystem::create_directory(content.Path() / "art");
    const auto write = [&](const std::string& key, std::string_view attributes, std::string_view shape) {
        content.Write("art/" + key + ".svg",
                      fmt::format(R"(<svg width="101" height="70" viewBox="0 0 101 70" {}><{} fill="#fff"/></svg>)",
                                  attributes, shape));
    };
    // The slice attribute lets the tile be stretched by its middle while its borders keep their
    // size.
    write("tile", R"(data-slice="20 20 20 20")", R"(rect width="101" height="70")");
    write("dot", "", R"(circle cx="50" cy="35" r="20")");
    Launch(content.Path());

    // White on black, but for the dot, which is white on white.
    for (int column = -10; column <= 10; ++column)
        AddSprite("tile", {static_cast<float>(column) * 1.01f, 3.6f}).Host().SetScale({1, 5.3f});
    // Together with the sprites above and the sliced image below, this covers the screen in three
    // bands that overlap slightly: the belt reaches down to -185.5, and the image, centred at -362
    // and 361 high, begins at -181.5. The odd sizes and the scroll put edges between whole pixels.
    canvas->AddChild("belt").SetSize({1931, 371}).Add<TiledImage>(Sprite::Load("tile")).scroll = 0.37f;
    AddImage(canvas, "tile", {0, -362}, {1922.5f, 361});
    // Enlarged and turned, the dot has blended edges all round. If the transparent pixels beside
    // it lent their colour to the blend, a grey ring would appear on the white.
    AddImage(canvas, "dot", {}, {700, 500}).Host().SetRotation(10);

    const Bitmap frame = Shoot(content.Path() / "frame.png");
    // Red alone is enough, as everything here is white, grey or black; the margin of 5 allows for
    // rounding.
    EXPECT_EQ(std::count_if(frame.pixels.begin(), frame.pixels.end(), [](Pixel pixel) { return pixel.r < 250; }), 0);
}

TEST_F(RealDrawing, KernsTheTypefaceAndReportsWhatItCannotReadOrWrite) {
    // The second letter is the one that follows, and 0 stands for none. A and V are drawn closer
    // together, while a pair of H keeps the plain advance.
    EXPECT_LT(graphics.Advance('A', 'V'), graphics.Advance('A', 0) - 0.01f);
    EXPECT_NEAR(graphics.Advance('H', 'H'), graphics.Advance('H', 0), 0.01f);
    EXPECT_THROW(graphics.RasterizeSvg("/nowhere/gone.svg", 10, 10), FatalError);
    EXPECT_THROW(WindowGraphics(window, "/nowhere/gone.otf"), FatalError);
    const DriverMemory notOurs; // the window opens here
    EXPECT_THROW(window.SavePng("/nowhere/frame.png"), std::runtime_error);
}
