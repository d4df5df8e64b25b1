#include "Game/UI/Popups/NewFish_Popup.h"

#include "Game/UI/Hud.h"

void NewFish_Popup::BuildLayout() {
    Object& area = Hud::SafeLayer(Host());
    _targetCollectionPos = Skin::Group(area, "targetCollectionPos", Hud::COLLECTION_BUTTON);
    _imgBoard = Skin::Picture(area, "imgBoard", "ui/new_fish_board", {0, 130});

    // The fish keeps to the left end and the title unfolds from behind it, so the folded board shows the fish alone.
    _title = Skin::Group(_imgBoard, "title", {200, 0, Anchor::LEFT});
    Skin::Text(_title, "heading", "New fish!", {190, 20}, {360, 80}, Skin::LightText(70)).style.color = Skin::GOLD;
    Skin::Text(_title, "subheading", "Added to your collection", {190, -36}, {360, 40}, Skin::LightText(29));
    Skin::Picture(_imgBoard, "glow", "ui/glow", {125, 0, Anchor::LEFT}, {230, 200});
    _imgFishIcon = Skin::Icon(_imgBoard, "imgFishIcon", "", {125, 0, Anchor::LEFT}, {180, 140});
}
