/*
 * Builds the collection album: a grid of species, a star track with milestone chests, and an
 * information board that slides out from behind the panel. The order of creation sets what covers
 * what, so the board comes before the panel and the effect layer after both. The grid's scale is
 * worked out from the number of species, and the chests are placed along the bar by their star
 * counts.
 */
#include "Game/UI/Popups/Collection_Popup.h"

#include "Game/UI/Anim/RotateAndPulseEffect.h"
#include "Game/UI/Items/FishCollectionItem.h"
#include "Game/UI/Items/FishInfoBoard.h"
#include "Game/UI/Skin.h"
#include "Game/Utils/Data/GameContent.h"

namespace {
const Vec2 PANEL_SIZE{1110, 920};
const Vec2 GRID_SIZE{1004, 618};
const Vec2 GRID_SPACING{6, 6};

// The scale at which that many cells fit the grid's room in that many columns.
float FittingScale(int cells, int columns) {
    // The number of rows is rounded up, so 20 cells in 6 columns take 4 rows. With spacing that
    // block is 1200 by 824.
    const Vec2 block = Vec2(columns, (cells + columns - 1) / columns) * (FishCollectionItem::SIZE + GRID_SPACING);
    // The last column and row need no gap after them, so the 20 cells measure 1194 by 818. The
    // fits are 0.84 and 0.76, and the smaller one counts. The limit of 1 keeps a small collection
    // from being enlarged.
    const Vec2 fit = GRID_SIZE / (block - GRID_SPACING);
    return std::min({fit.x, fit.y, 1.0f});
}
} // namespace

void Collection_Popup::BuildLayout() {
    // Under the banner, and with just room for the MREC on the left and the information board on the right.
    Object& album = BuildBarePanel(PANEL_SIZE).SetAnchoredPosition({-20, -56});
    _infoBoard = Skin::Group(album, "infoBoard", {0, -30}, {420, 780}).Add<FishInfoBoard>();
    // At 300 the card's right edge is at 510, behind the panel's edge at 555. At 748 the page
    // starts at 573, just clear of it.
    _infoBoard->BuildLayout(300, 748);

    Object& panel = Skin::Panel(album, "panel", "Collection", {}, PANEL_SIZE);
    BuildGrid(panel);
    BuildStarTrack(panel);
    _btnClose = Skin::CloseButton(panel, "btnClose");

    _effectContainer = Skin::Layer(Host(), "effectContainer");
    _starFlyPrefab = {"starFly", [](Object& root) -> Image& {
                          return root.SetSize({80, 80}).Add<Image>(Sprite::Load("ui/star"));
                      }};
}

// However many species there are, all of them show at once, as large as they can be.
void Collection_Popup::BuildGrid(Object& panel) {
    const int cells = static_cast<int>(GameContent::Get().Species().size());
    int columns = 1;
    // Tries every column count and lets the larger one win a tie. For 20 cells, 5 and 6 columns
    // both give about 0.76 and 7 gives 0.72, so 6 is chosen.
    for (int candidate = 2; candidate <= cells; ++candidate)
        if (FittingScale(cells, candidate) >= FittingScale(cells, columns))
            columns = candidate;

    _contentContainer =
        Skin::Group(panel, "contentContainer", {0, 76}, GRID_SIZE).SetScale(FittingScale(cells, columns));
    auto& grid = _contentContainer->Add<LayoutGroup>();
    grid.columns = columns;
    grid.spacing = GRID_SPACING;
    // The cell is laid out in the builder, so that Instantiate returns one that is ready for
    // Setup.
    _itemPrefab = {"item", [](Object& root) -> FishCollectionItem& {
                       auto& item = root.Add<FishCollectionItem>();
                       item.BuildLayout();
                       return item;
                   }};
}

void Collection_Popup::BuildStarTrack(Object& panel) {
    Object& track = Skin::Picture(panel, "starTrack", "ui/inset", {0, 138, Anchor::BOTTOM}, {996, 164}).Host();
    _txtStarCount =
        Skin::Caption(Skin::Counter(track, "stars", "ui/star", {122, 0, Anchor::LEFT}, 160), "txtStarCount");
    _imgProgressFill = Skin::ProgressBar(track, "imgProgressFill", Skin::BarColor::Gold, {78, -48}, {706, 44});

    _iconClosed = Sprite::Load("ui/chest_closed");
    _iconOpened = Sprite::Load("ui/chest_open");
    for (std::size_t index = 0; index < _chestUIs.size(); ++index) {
        // Chests and milestones are matched by index, here and in the popup's other code, so the
        // two lists must keep the same order.
        const int stars = STAR_MILESTONES.at(index).stars;
        // An anchor as a fraction of the bar: a milestone at half of MAX_STARS gets 0.5. The fill
        // therefore reaches a chest exactly when its stars are collected.
        const Vec2 onBar{static_cast<float>(stars) / MAX_STARS, 0.5f};
        Object& stand = Skin::Group(_imgProgressFill, fmt::format("chest{}", index + 1), {0, 76, onBar}).SetScale(0.8f);
        MilestoneChestUI& chest = _chestUIs.at(index);
        chest.lightObj = Skin::Picture(stand, "lightObj", "ui/rays", {}, {240, 240});
        chest.lightObj->Add<RotateAndPulseEffect>(6.0f);
        chest.chestImage = Skin::Picture(stand, "chestImage", "ui/chest_closed");
        // Apart from the picture, which a disabled button would dim, and clear of the mark below.
        chest.btnClaim = Skin::IconButton(stand, "btnClaim", "ui/rounded", {0, 5}, {140, 140});
        chest.btnClaim->Face().color = Color::Clear();

        // Shares the chest's anchor, so the number stays below its chest wherever the milestone
        // lies.
        Object& mark =
            Skin::Picture(_imgProgressFill, "mark", "ui/pill", {0, 0, onBar}, {120, 72}).Host().SetScale(0.7f);
        Skin::Picture(mark, "star", "ui/star", {-28, 2}, {48, 48});
        Skin::Text(mark, "stars", std::to_string(stars), {22, 1}, {54, 56}, Skin::LightText(42));
    }
}
