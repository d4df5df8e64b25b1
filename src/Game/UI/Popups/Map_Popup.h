#pragma once

#include "Game/UI/PanelPopup.h"

// The sea chart. An interstitial may follow it.
class Map_Popup : public PanelPopup {
private:
    void BuildLayout() override;
    void OnCreate() override;

    void OnCloseButton();

    Ref<Button> _closeBtn;
};
