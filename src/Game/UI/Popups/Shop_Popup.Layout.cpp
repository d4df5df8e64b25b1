/*
 * Lays out the shop; PearlOffer decides the panel's size and builds the offer, so only the close
 * button is added.
 */
#include "Game/UI/Popups/Shop_Popup.h"

#include "Game/UI/Popups/PearlOffer.h"
#include "Game/UI/Skin.h"

void Shop_Popup::BuildLayout() {
    Object& panel = BuildPanel("Shop", PearlOffer::PANEL_SIZE);
    _get200PearlsBtn = PearlOffer::Build(panel, "get200PearlsBtn", "Fresh from the oyster beds, free for an ad!");
    _closeBtn = Skin::CloseButton(panel, "closeBtn");
}
