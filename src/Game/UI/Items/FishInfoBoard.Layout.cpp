/*
 * Builds the information board from top to bottom: name, pool with the fish, stars, description
 * and two rows of facts. The texts and the picture start empty, and UpdateUI fills them for each
 * species.
 */
#include "Game/UI/Items/FishInfoBoard.h"

#include "Game/UI/Skin.h"

namespace {
constexpr float PAGE_WIDTH = 350;

// Returns the empty value label at the row's right end, for the caller to keep. Rows are 74 high
// and the two are placed 84 apart, at -226 and -310, which leaves a gap of 10.
Label& Fact(Object& page, std::string name, std::string_view icon, std::string_view caption, float y) {
    Object& row = Skin::Picture(page, "fact", "ui/inset", {0, y}, {PAGE_WIDTH, 74}).Host();
    Skin::Icon(row, "icon", icon, {42, 0, Anchor::LEFT}, {58, 58});
    Skin::Text(row, "caption", caption, {136, 0, Anchor::LEFT}, {110, 50}, Skin::DarkText(30, TextAlign::Left));
    return Skin::Text(row, std::move(name), "", {-88, 0, Anchor::RIGHT}, {136, 50},
                      Skin::DarkText(36, TextAlign::Right));
}
} // namespace

// Both positions are local x values. They are just stored here, and the slides in ShowInfo run
// between them.
void FishInfoBoard::BuildLayout(float hiddenX, float shownX) {
    _hiddenX = hiddenX;
    _shownX = shownX;
    // The left edge stays tucked under the panel.
    Skin::Picture(Host(), "card", "ui/card", {-35, 0}, {490, 780});

    Object& page = Skin::Group(Host(), "page", {}, {PAGE_WIDTH, 780});
    _txtFishName = Skin::Text(page, "txtFishName", "", {0, 330}, {PAGE_WIDTH, 64}, Skin::DarkText(46));
    Object& pool = Skin::Picture(page, "pool", "ui/pool", {0, 180}, {PAGE_WIDTH, 230}).Host();
    _imgFishIcon = Skin::Icon(pool, "imgFishIcon", "", {0, 8}, {300, 170});
    _starList = Skin::StarRow(page, "starList", {0, 62}, 54);
    _txtDescription = Skin::Text(page, "txtDescription", "", {0, -76}, {PAGE_WIDTH, 200}, Skin::Paragraph(30));
    _txtSize = Fact(page, "txtSize", "ui/icon_ruler", "Size", -226);
    _txtCatchCount = Fact(page, "txtCatchCount", "ui/icon_fish_bag", "Caught", -310);
}
