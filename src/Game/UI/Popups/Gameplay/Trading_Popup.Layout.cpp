#include "Game/UI/Popups/Gameplay/Trading_Popup.h"

#include "Game/UI/Items/TradingMeatItemUI.h"
#include "Game/UI/Skin.h"

namespace {

// The customer stands right of the screen's middle at every aspect, and the joystick at most this far to its left.
constexpr float TRAY_RIGHT = 178;
constexpr float TRAY_WIDTH = 720;
constexpr float FRAME_THICKNESS = 22;
constexpr float BELT_WIDTH = TRAY_WIDTH - 2 * FRAME_THICKNESS;
constexpr float MAX_BELT_HEIGHT = 220;
constexpr int MAX_IN_ONE_ROW = 6;

} // namespace

void Trading_Popup::BuildLayout() {
    _trayPanel = Skin::Group(Host(), "trayPanel", {TRAY_RIGHT, 24, Anchor::BOTTOM}).SetPivot(Anchor::BOTTOM_RIGHT);
    _slideOffScreenX = Host().Size().x / 2 + TRAY_WIDTH;

    _conveyorBG = _trayPanel->AddChild("conveyorBG")
                      .Stretch({FRAME_THICKNESS, FRAME_THICKNESS})
                      .Add<TiledImage>(Sprite::Load("kitchen/conveyor"));
    // The joystick's touch area reaches under the tray, and a tap that misses a dish must not end the trading.
    Skin::Layer(_trayPanel, "frame").Add<Image>(Sprite::Load("kitchen/tray_frame")).catchesTouches = true;

    _meatContentContainer = Skin::Group(_trayPanel, "meatContentContainer");
    _layoutGroup = _meatContentContainer->Add<LayoutGroup>();
    _layoutGroup->alignment = Anchor::TOP_LEFT;
    _meatItemPrefab = {"meatItem", TradingMeatItemUI::Build};
    _tutMeatHint = Skin::HandMarker(_trayPanel, "tutMeatHint", {110, 30, Anchor::LEFT});

    _nextCustomerBtn = Skin::DeveloperButton(Host(), "nextCustomerBtn", "Next customer", {-400, 60});
    _cheatMeatBtn = Skin::DeveloperButton(Host(), "cheatMeatBtn", "Add meat", {-400, -60});
}

void Trading_Popup::FitTray(int places) {
    const int rows = places > MAX_IN_ONE_ROW ? 2 : 1;
    _layoutGroup->columns = (places + rows - 1) / rows;
    const Vec2 grid = TradingMeatItemUI::SIZE * Vec2(_layoutGroup->columns, rows);
    const float scale = std::min(BELT_WIDTH / grid.x, MAX_BELT_HEIGHT / grid.y);
    _meatContentContainer->SetSize(grid).SetScale(scale);
    _trayPanel->SetSize(grid * scale + 2 * FRAME_THICKNESS);
}
