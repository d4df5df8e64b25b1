#pragma once

#include "Game/UI/PanelPopup.h"

// Offers pearls for an ad to a player who has left the upgrades without buying one.
class NotEnoughMoney_Popup : public PanelPopup {
public:
    void Show() override;
    void Hide() override;

private:
    void BuildLayout() override;
    void OnCreate() override;

    void OnCloseButton();
    void OnGetMoneyButton();

    Ref<Button> _closeBtn;
    Ref<Button> _getMoneyBtn;
};
