/*
 * Binds the OK button to a handler that has UIManager hide the popup.
 */
#include "Game/UI/Popups/NoAdsAvailable_Popup.h"

#include "Game/UI/UIManager.h"

void NoAdsAvailable_Popup::OnCreate() {
    _closeButton->onClick.Add(*this, &NoAdsAvailable_Popup::OnClickClose);
}

void NoAdsAvailable_Popup::OnClickClose() {
    UIManager::Instance()->HidePopup(*this);
}
