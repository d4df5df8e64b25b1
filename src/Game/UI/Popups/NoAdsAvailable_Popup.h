#pragma once

#include "Game/UI/PanelPopup.h"

// Tells the player that there is no rewarded ad to watch.
class NoAdsAvailable_Popup : public PanelPopup {
public:
    void Hide() override { ZoomAndFadeOut(0.4f); }

private:
    void BuildLayout() override;
    void OnCreate() override;

    void OnClickClose();

    Ref<Button> _closeButton;
};
