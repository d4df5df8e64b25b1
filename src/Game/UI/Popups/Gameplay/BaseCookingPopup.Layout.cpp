/*
 * Provides the layers that cooking popups build on, and the shared controls layer with the back
 * button and both counters.
 */
#include "Game/UI/Popups/Gameplay/BaseCookingPopup.h"

#include "Game/UI/Skin.h"
#include "Game/Utils/UI/SafeArea.h"

// The order of calls is the drawing order: SortLayers walks this list from the front and gives
// later layers higher orders.
Object& BaseCookingPopup::AddLayer(Object& layer) {
    _reOrderList.emplace_back(layer.Add<Canvas>());
    return layer;
}

Object& BaseCookingPopup::BuildControlsLayer() {
    Object& layer = AddLayer(Skin::Layer(Host(), "controls"));
    layer.Add<SafeArea>();
    _btnBack = Skin::IconButton(layer, "btnBack", "ui/button_back", {75, -72, Anchor::TOP_LEFT});
    _txtFishBag = Skin::Caption(Skin::Counter(layer, "fishBag", "ui/icon_fish_bag", {290, -72, Anchor::TOP_LEFT}, 200),
                                "txtFishBag");
    _txtMeat =
        Skin::Caption(Skin::Counter(layer, "meat", "ui/icon_meat", {525, -72, Anchor::TOP_LEFT}, 200), "txtMeat");
    return layer;
}
