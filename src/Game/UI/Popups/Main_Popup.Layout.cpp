#include "Game/UI/Popups/Main_Popup.h"

#include "Game/UI/Hud.h"

namespace {
constexpr float ROW_HEIGHT = 152;

Button& MenuButton(Object& parent, std::string name, std::string_view picture, std::string_view caption,
                   Skin::Spot spot) {
    Button& button = Skin::IconButton(parent, std::move(name), "ui/card", std::move(spot), {132, 132});
    Skin::Picture(button, "icon", picture, {0, 10}, {104, 104});
    Skin::Text(button, "caption", caption, {0, 12, Anchor::BOTTOM}, {160, 44}, Skin::LightText(32));
    return button;
}

// The column at the right edge, counted from the collection button.
Skin::Spot RowsBelowCollection(float rows) {
    return {Hud::COLLECTION_BUTTON.x, Hud::COLLECTION_BUTTON.y - rows * ROW_HEIGHT, Hud::COLLECTION_BUTTON.anchor};
}
} // namespace

void Main_Popup::BuildLayout() {
    Object& area = Hud::SafeLayer(Host());
    _btnShop = MenuButton(area, "btnShop", "ui/menu_shop", "Shop", {95, -205, Anchor::TOP_LEFT});
    _btnDaily = MenuButton(area, "btnDaily", "ui/menu_daily", "Daily", {245, -205, Anchor::TOP_LEFT});
    _btnSetting = MenuButton(area, "btnSetting", "ui/menu_settings", "Settings", RowsBelowCollection(-2));
    _btnMap = MenuButton(area, "btnMap", "ui/menu_map", "Map", RowsBelowCollection(-1));
    _btnCollection = MenuButton(area, "btnCollection", "ui/menu_collection", "Collection", Hud::COLLECTION_BUTTON);
    _btnUpgrade = MenuButton(area, "btnUpgrade", "ui/menu_upgrade", "Upgrade", RowsBelowCollection(1));

    _notiDaily = Skin::Badge(_btnDaily, "notiDaily");
    _notiCollection = Skin::Badge(_btnCollection, "notiCollection");
    _notiUpgrade = Skin::Badge(_btnUpgrade, "notiUpgrade");
    _tutUpgradeHint = Skin::HandMarker(_btnUpgrade, "tutUpgradeHint", {-45, 0}).SetRotation(-100);
}
