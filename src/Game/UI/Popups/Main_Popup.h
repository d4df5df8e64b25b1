#pragma once

#include "Game/UI/BaseUIView.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/EventBus/Events.h"
#include "Game/Utils/Prelude.h"

#include <map>
#include <vector>

// The menu buttons around the edge of the screen, with their badges. They make way while the player is fishing.
class Main_Popup : public BaseUIView {
public:
    void BuildLayout();
    void Show() override;

    void SetButtonsVisible(bool visible);
    void SetUpgradeBtnVisible(bool visible);
    void Tutorial_ShowUpgradeHint(bool show);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

    Ref<Button> _btnSetting;
};
