/*
 * Builds the upgrade popup: a row of tabs, a page for the selected track, and the two offers below
 * it. The tabs come before the page, which overlaps their feet. Names, prices and main icon start
 * out empty here, since UpdateCenterUI fills them for the selected track.
 */
#include "Game/UI/Popups/Upgrade_Popup.h"

#include "Game/UI/Skin.h"
#include "Game/Utils/Data/GameContent.h"

namespace {
constexpr std::array TAB_ORDER{UpgradeType::Knife, UpgradeType::Hook, UpgradeType::Line, UpgradeType::Bag};
// The tabs show the icon of this level whatever the player owns, so they do not change with an
// upgrade.
constexpr int TAB_ICON_LEVEL = 3;

// One notch between each level and the next.
void AddNotches(Object& fill) {
    // Starts at 1 and stops before MAX_LEVEL, so the ends of the bar get no notch. Were there 5
    // levels, the notches would stand at 0.2, 0.4, 0.6 and 0.8, which is also where the fill ends
    // at those levels.
    for (int level = 1; level < MAX_LEVEL; ++level) {
        const Vec2 anchor{static_cast<float>(level) / MAX_LEVEL, 0.5f};
        Skin::Group(fill, "notch", {0, 0, anchor}, {4, fill.Size().y}).Add<Image>().color = Skin::PLUM;
    }
}
} // namespace

void Upgrade_Popup::BuildLayout() {
    // Lowered, so that the close button stays under the banner.
    Object& panel = BuildPanel("Upgrade", {1120, 900}).SetAnchoredY(-55);
    BuildTabs(panel);
    BuildPage(Skin::Picture(panel, "page", "ui/card", {0, 5}, {1008, 490}).Host());

    Object& offers = Skin::Group(panel, "offers", {0, 128, Anchor::BOTTOM}, {1000, 124});
    _btnAdsUpgrade =
        Skin::TextButton(offers, "btnAdsUpgrade", "Free", Skin::ButtonColor::Orange, {}, {380, 124}, "ui/icon_ad");
    _btnUpgrade = Skin::TextButton(offers, "btnUpgrade", "", Skin::ButtonColor::Green, {}, {380, 124}, "ui/pearl");
    _txtPrice = Skin::Caption(_btnUpgrade, "txtPrice");
    // Moved and narrowed to leave room for the arrow at the right.
    _txtPrice->Host().SetAnchoredX(10).SetWidth(170);
    Skin::Picture(_btnUpgrade, "arrow", "ui/arrow_up", {-56, 8, Anchor::RIGHT}, {64, 64});
    // Both buttons are built at the same spot; the group sets them side by side, 48 apart.
    offers.Add<LayoutGroup>().spacing = {48, 0};

    _btnClose = Skin::CloseButton(panel, "btnClose");
    _btnAddMoney = Skin::DeveloperButton(panel, "btnAddMoney", "+1000", {120, 60, Anchor::BOTTOM_RIGHT});
    _upgradeArrowPrefab = {"upgradeArrow", [](Object& root) -> Image& {
                               return root.SetSize({80, 80}).Add<Image>(Sprite::Load("ui/arrow_up"));
                           }};
}

void Upgrade_Popup::BuildTabs(Object& panel) {
    // Tabs stand at -360, -120, 120 and 360. At 222 wide and 240 apart, they have 18 between them.
    for (float x = -360; const UpgradeType type : TAB_ORDER) {
        Button& button = Skin::IconButton(panel, fmt::format("tab{}", NameOf(type)), "ui/tab_off", {x, 0}, {222, 112});
        // With the pivot at the foot, the selected tab grows upwards when scaled. The foot lies 12
        // below the page's top edge, which is at 5 + 490 / 2 = 250.
        button.Host().SetPivot(Anchor::BOTTOM).SetAnchoredY(238);
        Skin::Icon(button, "icon", "", {58, 0, Anchor::LEFT}, {72, 76}).sprite =
            EntryForLevel(GameContent::Get().Track(type).levels, TAB_ICON_LEVEL).icon;
        Skin::Text(button, "caption", NameOf(type), {38, 0}, {112, 60}, Skin::LightText(42));
        // The button was built with the unselected face, so that one is read back instead of being
        // loaded again.
        _tabs.push_back({type, button, Sprite::Load("ui/tab_on"), button.Face().sprite});
        x += 240;
    }
}

void Upgrade_Popup::BuildPage(Object& page) {
    Object& stand = Skin::Picture(page, "stand", "ui/inset", {-258, 5}, {420, 410}).Host();
    Skin::Picture(stand, "rays", "ui/rays", {}, {400, 400});
    Skin::Picture(stand, "glow", "ui/glow", {}, {360, 360});
    _imgMainIcon = Skin::Icon(stand, "imgMainIcon", "", {}, {330, 330});

    Object& facts = Skin::Group(page, "facts", {218, 5}, {480, 410});
    _txtName = Skin::Text(facts, "txtName", "", {0, 150}, {480, 90}, Skin::DarkText(64));
    _txtAttributeName =
        Skin::Text(facts, "txtAttributeName", "", {0, 50}, {460, 56}, Skin::DarkText(42, TextAlign::Left));
    _imgLevelProgress = Skin::ProgressBar(facts, "imgLevelProgress", Skin::BarColor::Green, {0, -14}, {480, 56});
    AddNotches(_imgLevelProgress->Host());

    Object& balance = Skin::Counter(facts, "balance", "ui/pearl", {0, -140}, 330, 60);
    _txtPearlBalance = Skin::Caption(balance, "txtPearlBalance");
    _btnLinkToShop = Skin::IconButton(balance, "btnLinkToShop", "ui/button_plus", {-22, 0, Anchor::RIGHT}, {80, 80});
}
