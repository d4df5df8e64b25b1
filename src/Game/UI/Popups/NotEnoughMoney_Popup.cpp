/*
 * Handles the two ways out of the popup: the close button, after which AdPolicy may show an
 * interstitial, and the offer's button, which pays pearls for a rewarded ad.
 */
#include "Game/UI/Popups/NotEnoughMoney_Popup.h"

#include "Game/Gameplay/AdPolicy.h"
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/UI/Buttons/LateCloseButton.h"
#include "Game/UI/Popups/PearlOffer.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/EventBus/Events.h"
#include "TessalySDK/Mediation/MediationManager.h"

void NotEnoughMoney_Popup::OnCreate() {
    _closeBtn->onClick.Add(*this, &NotEnoughMoney_Popup::OnCloseButton);
    _getMoneyBtn->onClick.Add(*this, &NotEnoughMoney_Popup::OnGetMoneyButton);
}

void NotEnoughMoney_Popup::Show() {
    ZoomAndFadeIn();
    ShowCloseButtonLate(_closeBtn, 1.5f);
}

void NotEnoughMoney_Popup::Hide() {
    // Done here rather than in the button handlers, so that both ways out switch the MREC ad off.
    MediationManager::Instance()->ShowMrec(false);
    ZoomAndFadeOut();
}

void NotEnoughMoney_Popup::OnCloseButton() {
    SoundController::PlaySound(SoundType::Button_OnClose);
    UIManager::Instance()->HidePopup(*this);
    if (Player().isNewPlayer)
        EventBus::Publish(OnTutEndEvent{});

    using enum DataBucket::NotEnoughMoneyAction;
    AdPolicy::InterstitialAfterPopup(
        *this, [] { DataBucket::LogUpgrade_NotEnoughMoney(NEMCheck); },
        [] { DataBucket::LogUpgrade_NotEnoughMoney(NEMCheckInter); });
}

void NotEnoughMoney_Popup::OnGetMoneyButton() {
    // The popup is hidden only from this callback, once the pearls are paid, so an ad that was not
    // earned leaves the offer open.
    PearlOffer::Take(*_getMoneyBtn, [this] { UIManager::Instance()->HidePopup(*this); });
}
