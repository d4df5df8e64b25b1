/*
 * Builds the cleaning popup's objects in code: the conveyor with its tray, the progress bars, the
 * tutorial pictures, the flying fish and the finishing sparkle. BuildLayout makes the tray's layer
 * first, then the controls, and hands each to a helper. The members filled here are what the
 * popup's event handlers later animate, so they must exist before those run.
 */
#include "Game/UI/Popups/Gameplay/ScaleCleaning_Popup.h"

#include "Game/UI/Skin.h"

void ScaleCleaning_Popup::BuildLayout() {
    BuildTray(AddLayer(Skin::Layer(Host(), "tray")));
    Object& controls = BuildControlsLayer();

    // The red bar counts every finished scale, so it shows only where it outruns the green one.
    _barFail = Skin::ProgressBar(controls, "barFail", Skin::BarColor::Red, {0, -Skin::BANNER_HEIGHT - 62, Anchor::TOP},
                                 {560, 52});
    // A child of the red bar, stretched over it, so the two fills share one length and can be
    // compared directly.
    _barSuccess = Skin::Picture(_barFail, "barSuccess", "ui/bar_green");
    _barSuccess->Host().Stretch();
    Skin::Icon(_barFail->Host().Parent(), "knife", "equipment/knife_2", {0, 0, Anchor::LEFT}, {40, 120})
        .Host()
        .SetRotation(-40);
    BuildTutorial(controls);

    _flyingFishDummy = Skin::Group(Host(), "flyingFishDummy").Add<Image>();
    // Its own canvas lets FlyToBoard give the fish a separate drawing order.
    _flyingFishDummy->Host().Add<Canvas>();
    _scaleFinishPS = Host()
                         .AddChild("scaleFinishPS")
                         .Add<ParticleEmitter>(ParticleStyle{
                             .sprite = Sprite::Load("ui/sparkle"),
                             .burst = 30,
                             .area = {6, 2.5f},
                             .lifetime = {0.7f, 1.3f},
                             .speed = {1, 4.5f},
                             .drag = 2,
                             .spin = {-120, 120},
                             .scale = {0.6f, 1.5f},
                             .growth = 0.4f,
                         });
    _scaleFinishPS->color = Skin::GOLD;
}

// The conveyor comes in from beyond the right edge, and ends beside the banner.
void ScaleCleaning_Popup::BuildTray(Object& layer) {
    constexpr float HEIGHT = 150;
    constexpr float FRAME = 22;
    Object& conveyor = layer.AddChild("conveyor").SetAnchors(Anchor::TOP, Anchor::TOP_RIGHT);
    // The offsets count from the top centre and the top right corner: vertically -186 to -36,
    // which makes the belt 150 high, and 60 past the right edge.
    conveyor.SetOffsets({Skin::BANNER_WIDTH / 2 + 40, -HEIGHT - 36}, {60, -36});

    _conveyorBeltBG = Skin::Layer(conveyor, "conveyorBeltBG").Add<TiledImage>(Sprite::Load("kitchen/conveyor"));
    _conveyorBeltBG->Host().SetScale({-1, 1});
    // Replaces the member's default of 0.3; StepBelt scrolls the belt by this amount for each fish
    // taken.
    _conveyorUVSpeed = 0.7f;
    // Negative insets push the frame 22 beyond the belt on each side.
    Skin::Picture(conveyor, "frame", "kitchen/tray_frame").Host().Stretch({-FRAME, -FRAME});

    _trayContainer = conveyor.AddChild("trayContainer").Stretch({24, 0}).Add<LayoutGroup>();
    _trayContainer->spacing = {20, 0};
    _trayContainer->alignment = Anchor::LEFT;
    // Holds just the recipe; RebuildTray makes the icons as the bag needs them.
    _trayItemPrefab = {"trayItem", [](Object& root) -> Image& { return root.Add<Image>(); }};
}

void ScaleCleaning_Popup::BuildTutorial(Object& layer) {
    _tutFilledArrowImage = Skin::Picture(layer, "tutFilledArrowImage", "ui/hint_arrow", {0, -290});
    _tutTextImage = Skin::Picture(layer, "tutTextImage", "ui/hint_text", {0, -462});
    _btnStartTutorial = Skin::TextButton(layer, "btnStartTutorial", "Start", Skin::ButtonColor::Green,
                                         {-200, 110, Anchor::BOTTOM_RIGHT}, {300, 130});
    // The tutorial pieces start hidden and wait for ShowTutorialVisuals and ShowStartButton.
    _tutFilledArrowImage->SetActive(false);
    _tutTextImage->SetActive(false);
    _btnStartTutorial->SetActive(false);
}
