/*
 * Runs the shop: the hook is paused while it is open, and a tap on the offer is passed on to
 * PearlOffer.
 */
#include "Game/UI/Popups/Shop_Popup.h"

#include "Game/Gameplay/CoreLoop/CatchFish/HookController.h"
#include "Game/UI/Popups/PearlOffer.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"

void Shop_Popup::OnCreate() {
    _closeBtn->onClick.Add(*this, &Shop_Popup::OnCloseButton);
    _get200PearlsBtn->onClick.Add(*this, &Shop_Popup::OnGet200PearlsButton);
}

void Shop_Popup::Show() {
    ZoomAndFadeIn();
    if (HookController::Instance)
        HookController::Instance->SetPaused(true);
}

void Shop_Popup::Hide() {
    ZoomAndFadeOut();
    if (HookController::Instance)
        HookController::Instance->SetPaused(false);
    // Taken out of the field before it is called, so it runs once, and a callback set from inside
    // it is kept for the next hide.
    if (const Action onClosed = std::exchange(_onCloseCallback, {}))
        onClosed();
}

void Shop_Popup::OnCloseButton() {
    SoundController::PlaySound(SoundType::Button_OnClose);
    UIManager::Instance()->HidePopup(*this);
}

void Shop_Popup::OnGet200PearlsButton() {
    PearlOffer::Take(*_get200PearlsBtn);
}
