/*
 * Builds the quest card, a single button holding an icon and a row for each entry of `_lines`, and
 * keeps the references that the refresh code fills in later.
 */
#include "Game/Gameplay/Quest/QuestWidget.h"

#include "Game/UI/Skin.h"

void QuestWidget::BuildLayout() {
    _containerRect = Skin::Group(Host(), "containerRect", {}, {520, _heightSingleLine});
    // With its pivot at the top, the card keeps its upper edge in place and grows downwards when a
    // quest needs the taller height.
    _containerRect->SetPivot(Anchor::TOP).SetAnchoredY(_heightSingleLine / 2);
    _btnOpenDetail = Skin::IconButton(_containerRect, "btnOpenDetail", "ui/card", {});
    Object& card = _btnOpenDetail->Host().Stretch();
    Skin::Picture(card, "icon", "ui/icon_quest", {18, 4, Anchor::LEFT}, {90, 90});

    // Rows step down by their own height: -44, then -88.
    for (float y = -44; QuestLineUI & line : _lines) {
        line.rootObj = Skin::Group(card, "rootObj", {24, y, Anchor::TOP}, {432, 44});
        line.txtInfo = Skin::Text(line.rootObj, "txtInfo", "", {160, 0, Anchor::LEFT}, {320, 44},
                                  Skin::DarkText(31, TextAlign::Left));
        line.fishCount = Skin::Text(line.rootObj, "fishCount", "", {-58, 0, Anchor::RIGHT}, {84, 44},
                                    Skin::DarkText(33, TextAlign::Right));
        line.doneImage = Skin::Picture(line.rootObj, "doneImage", "ui/icon_check", {14, 4, Anchor::RIGHT}, {56, 56});
        y -= 44;
    }
}
