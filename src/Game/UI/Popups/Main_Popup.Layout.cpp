#include "Game/UI/Popups/Main_Popup.h"

#include "Game/UI/Hud.h"

namespace {
constexpr float ROW_HEIGHT = 152;
constexpr Vec2 BUTTON_SIZE{132, 132};

Button& MenuButton(Object& parent, std::string name, std::string_view picture, std::string_view caption,
                   Skin::Spot spot) {
    Button& button = Skin::IconButton(parent, std::move(name), "ui/card", std::move(spot), BUTTON_SIZE);
    Skin::Picture(button, "icon", picture, {0, 10}, {104, 104});
    Skin::Text(button, "caption", caption, {0, 12, Anchor::BOTTOM}, {160, 44}, Skin::LightText(32));
    return button;
}

Skin::Spot RowBelowCollection() {
    return {Hud::COLLECTION_BUTTON.x, Hud::COLLECTION_BUTTON.y - ROW_HEIGHT, Hud::COLLECTION_BUTTON.anchor};
}
} // namespace

void Main_Popup::BuildLayout() {
    Object& area = Hud::SafeLayer(Host());
    // Clear of the signs on the boat and of the customer's order, which pass the screen's edges as the camera follows
    // the cook: the fishing sign rises into the top left corner when the boat tilts towards the serving hatch, and a
    // squarer screen shows everything larger. Shop and daily sit below that sign, settings and map in the sky after
    // the counters, collection and upgrade in the corner under the customer. Each is anchored at the side it slides
    // out to while fishing, or at the middle, from which the slide is measured: it takes a button's pivot just past the
    // screen's edge, so the map button turns on its left edge, and all of it leaves.
    _btnShop = MenuButton(area, "btnShop", "ui/menu_shop", "Shop", {95, 580, Anchor::BOTTOM_LEFT});
    _btnDaily = MenuButton(area, "btnDaily", "ui/menu_daily", "Daily", {245, 580, Anchor::BOTTOM_LEFT});
    _btnSetting = MenuButton(area, "btnSetting", "ui/menu_settings", "Settings", {51, -72, Anchor::TOP});
    _btnMap = MenuButton(area, "btnMap", "ui/menu_map", "Map", {203 - BUTTON_SIZE.x / 2, -72, Anchor::TOP});
    _btnMap->Host().SetPivot(Anchor::LEFT);
    _btnCollection = MenuButton(area, "btnCollection", "ui/menu_collection", "Collection", Hud::COLLECTION_BUTTON);
    _btnUpgrade = MenuButton(area, "btnUpgrade", "ui/menu_upgrade", "Upgrade", RowBelowCollection());

    _notiDaily = Skin::Badge(_btnDaily, "notiDaily");
    _notiCollection = Skin::Badge(_btnCollection, "notiCollection");
    _notiUpgrade = Skin::Badge(_btnUpgrade, "notiUpgrade");
    _tutUpgradeHint = Skin::HandMarker(_btnUpgrade, "tutUpgradeHint", {-45, 0}).SetRotation(-100);
}
