/*
 * Lays out the quest board with its title, a pool for two fish, and buttons to finish by ad,
 * claim, close or skip ahead. Texts and fish icons start empty, and references to them are kept so
 * that they can be filled in later.
 */
#include "Game/UI/Popups/QuestDetail_Popup.h"

#include "Game/UI/Hud.h"

void QuestDetail_Popup::BuildLayout() {
    // Marks the quest card's place on the screen, outside the board, so it does not move with the
    // board.
    _closePositionRef = Skin::Group(Hud::SafeLayer(Host()), "closePositionRef", Hud::QUEST_CARD);
    _mainBoard = Skin::Panel(Host(), "mainBoard", "Quest", {0, -20}, {1040, 790});
    _txtTitle = Skin::Text(_mainBoard, "txtTitle", "", {0, 255}, {900, 124}, Skin::Paragraph(52));

    Object& pool = Skin::Picture(_mainBoard, "pool", "ui/pool", {0, 0}, {900, 360}).Host();
    _imgFish1 = Skin::Icon(pool, "imgFish1", "", {}, {360, 260});
    _imgFish2 = Skin::Icon(pool, "imgFish2", "", {}, {360, 260});
    // The group spaces the fish, which is why neither icon has an offset of its own.
    pool.Add<LayoutGroup>().spacing = {60, 0};

    // With centres at -232 and 232, this width leaves a gap of 28 between the two buttons.
    const Vec2 buttonSize{436, 120};
    _btnAdsComplete = Skin::TextButton(_mainBoard, "btnAdsComplete", "", Skin::ButtonColor::Orange,
                                       {-232, 130, Anchor::BOTTOM}, buttonSize, "ui/icon_ad");
    _txtAdsBtn = Skin::Caption(_btnAdsComplete, "txtAdsBtn");
    _btnClaim = Skin::TextButton(_mainBoard, "btnClaim", "", Skin::ButtonColor::Green, {232, 130, Anchor::BOTTOM},
                                 buttonSize, "ui/pearl");
    _txtClaimBtn = Skin::Caption(_btnClaim, "txtClaimBtn");
    _btnClose = Skin::CloseButton(_mainBoard, "btnClose");
    _btnNextQuest = Skin::DeveloperButton(_mainBoard, "btnNextQuest", "Next quest", {0, -30, Anchor::BOTTOM});
}
