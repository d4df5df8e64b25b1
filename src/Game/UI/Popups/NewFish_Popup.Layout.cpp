#include "Game/UI/Popups/NewFish_Popup.h"

#include "Game/UI/Hud.h"

void NewFish_Popup::BuildLayout() {
    Object& area = Hud::SafeLayer(Host());
    _targetCollectionPos = Skin::Group(area, "targetCollectionPos", Hud::COLLECTION_BUTTON);
    _imgBoard = Skin::Picture(area, "imgBoard", "ui/new_fish_board", {0, 130});

    // The fish is in the middle of the folded board and at the left of the open one; the title unfolds beside it.
    _title = Skin::Group(_imgBoard, "title", {225, 0, Anchor::LEFT});
    Skin::Text(_title, "heading", "New fish!", {175, 20}, {330, 80}, Skin::LightText(70)).style.color = Skin::GOLD;
    Skin::Text(_title, "subheading", "Added to your collection", {175, -36}, {330, 40}, Skin::LightText(29));
    const Skin::Spot portrait{89, 0, {0.095f, 0.5f}};
    Skin::Picture(_imgBoard, "glow", "ui/glow", portrait, {230, 200});
    _imgFishIcon = Skin::Icon(_imgBoard, "imgFishIcon", "", portrait, {170, 130});
}
