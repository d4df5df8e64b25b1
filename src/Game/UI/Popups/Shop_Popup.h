#pragma once

#include "Game/UI/PanelPopup.h"

// The shop: pearls for an ad, as often as the player likes. The hook waits while it is open.
class Shop_Popup : public PanelPopup {
public:
    // `onClosed` is called once, when the shop next hides.
    void SetCloseCallback(Action onClosed) { _onCloseCallback = std::move(onClosed); }

    void Show() override;
    void Hide() override;

private:
    void BuildLayout() override;
    void OnCreate() override;

    void OnCloseButton();
    void OnGet200PearlsButton();

    Ref<Button> _closeBtn;
    Ref<Button> _get200PearlsBtn;
    Action _onCloseCallback;
};
