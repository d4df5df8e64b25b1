/*
 * Closes the chart when its button is tapped, then asks AdPolicy for an interstitial after a
 * delay.
 */
#include "Game/UI/Popups/Map_Popup.h"

#include "Game/Gameplay/AdPolicy.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"

void Map_Popup::OnCreate() {
    _closeBtn->onClick.Add(*this, &Map_Popup::OnCloseButton);
}

void Map_Popup::OnCloseButton() {
    SoundController::PlaySound(SoundType::Button_OnClose);
    UIManager::Instance()->HidePopup(*this);
    AdPolicy::InterstitialAfter(*this, AdPolicy::INTERSTITIAL_DELAY);
}
