/*
 * Holds the game frozen while offline and runs the reconnect check. A tap leads through a short
 * wait to GameManager's check, whose answer either hides the popup or gives the button back.
 * SetShown carries the side effects of opening and closing, and SetChecking those of a running
 * check.
 */
#include "Game/UI/Popups/Disconnect_Popup.h"

#include "Game/Gameplay/AdPolicy.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/UI/UIManager.h"
#include "TessalySDK/Mediation/MediationManager.h"

void Disconnect_Popup::OnCreate() {
    _reconnectButton->onClick.Add(*this, &Disconnect_Popup::OnReconnectClicked);
}

void Disconnect_Popup::Show() {
    BaseUIView::Show();
    SetShown(true);
    // Pairs with the release in Hide.
    _freeze.Hold();
}

void Disconnect_Popup::Hide() {
    SetShown(false);
    _freeze.Release();
    BaseUIView::Hide();
}

// Applies everything that differs between open and closed, so Show and Hide cannot drift apart.
void Disconnect_Popup::SetShown(bool isShown) {
    *s_isCurrentlyActive = isShown;
    if (GameManager::Instance)
        GameManager::Instance->IsShowDisconnect = isShown;
    // Runs in both directions, so a successful check, which does not reset the state itself, is
    // cleared when the popup hides.
    SetChecking(false);
    // The banner comes back where the player gets one: during the tutorial only if the remote switch allows it.
    MediationManager::Instance()->ShowBanner(!isShown && AdPolicy::AdsAllowed());
    ViewCanvas().layer = isShown ? SortingLayer::UI : SortingLayer::Default;
}

void Disconnect_Popup::OnReconnectClicked() {
    if (_isChecking)
        return;
    SetChecking(true);
    StartRoutine(CheckConnection());
}

Routine Disconnect_Popup::CheckConnection() {
    // Has to be real time, since this popup holds a time freeze. The wait also keeps the spinner
    // on screen for at least two seconds.
    co_await RealSeconds{_minCheckDelay};
    if (GameManager::Instance) {
        GameManager::Instance->CheckInternetConnection(*this, [this](bool online) { OnConnectionChecked(online); });
    } else {
        Log::Error("Disconnect_Popup: Không tìm thấy GameManager!");
        // Counts as a failed check, which makes the button usable again instead of leaving the
        // spinner running.
        OnConnectionChecked(false);
    }
}

void Disconnect_Popup::OnConnectionChecked(bool isSuccess) {
    if (isSuccess) {
        Log::Info("Disconnect_Popup: Kết nối thành công! Đang ẩn popup...");
        UIManager::Instance()->HidePopup(*this);
    } else {
        Log::Info("Disconnect_Popup: Vẫn mất kết nối.");
        SetChecking(false);
    }
}

void Disconnect_Popup::SetChecking(bool isChecking) {
    _isChecking = isChecking;
    _reconnectButton->interactable = !isChecking;
    _loadingIconObject->SetActive(isChecking);
    _noWifiImage->SetActive(!isChecking);
    // Stopped in either case, so a new spin does not run on top of an old one.
    _loadingTween.Stop();
    if (isChecking)
        _loadingTween =
            Tween::Rotation(_loadingIconImage, -360, 1, Ease::Linear).From(0).Loop(Cycle::Restart).RealTime();
}
