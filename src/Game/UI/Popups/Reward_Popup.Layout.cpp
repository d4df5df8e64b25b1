/*
 * Builds the reward popup: a dark shade that doubles as the close button, and a bare panel with
 * rays, glow, icon and ribbon.
 */
#include "Game/UI/Popups/Reward_Popup.h"

#include "Game/UI/Skin.h"

void Reward_Popup::BuildLayout() {
    // The calendar stays open behind this popup, and would be too busy a background.
    auto& shade = Skin::Layer(Host(), "btnClose").Add<Image>();
    shade.color = Skin::PLUM.WithAlpha(0.85f);
    _btnClose = shade.Host().Add<Button>();

    Object& panel = BuildBarePanel({900, 900});
    _imgLightRay = Skin::Picture(panel, "imgLightRay", "ui/rays", {}, {720, 720});
    _imgLightRay->color = Skin::GOLD;
    Skin::Picture(panel, "glow", "ui/glow", {}, {560, 560});
    // Setup supplies the sprite. At 380 across it is smaller than the glow (560) and the rays
    // (720), which therefore show around it.
    _imgIcon = Skin::Icon(panel, "imgIcon", "", {}, {380, 380});

    Image& ribbon = Skin::Picture(panel, "ribbon", "ui/ribbon", {0, 350}, {640, 120});
    Skin::Text(ribbon, "title", "Free upgrade!", {0, 12}, {490, 80}, Skin::LightText(60));
    _txtTapToClose = Skin::Text(panel, "txtTapToClose", "Tap to close", {0, -390}, {600, 80}, Skin::LightText(52));
}
