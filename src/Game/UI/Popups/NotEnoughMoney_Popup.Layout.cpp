/*
 * Fills the panel with the shared pearl offer, keeping its button for OnCreate, and adds a close
 * button.
 */
#include "Game/UI/Popups/NotEnoughMoney_Popup.h"

#include "Game/UI/Popups/PearlOffer.h"
#include "Game/UI/Skin.h"

void NotEnoughMoney_Popup::BuildLayout() {
    Object& panel = BuildPanel("Short of pearls?", PearlOffer::PANEL_SIZE);
    _getMoneyBtn = PearlOffer::Build(panel, "getMoneyBtn", "A little help towards your next upgrade!");
    _closeBtn = Skin::CloseButton(panel, "closeBtn");
}
