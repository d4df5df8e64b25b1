#pragma once

#include "Game/UI/PanelPopup.h"
#include "Game/Utils/Prelude.h"

// Shows off a piece of equipment that the player has won, until a tap anywhere.
class Reward_Popup : public PanelPopup {
public:
    void Show() override;
    void Hide() override;

    void Setup(Sprite icon);

private:
    void BuildLayout() override;
    void OnCreate() override;

    void PlayEffects();
    void StopEffects();
    void OnClose();

    Ref<Image> _imgIcon;
    Ref<Image> _imgLightRay;
    Ref<Label> _txtTapToClose;
    Ref<Button> _btnClose;
    // Seconds for a full turn of the rays.
    float _rotateSpeed = 5;
    float _scaleDuration = 1;
    float _scaleAmount = 1.2f;
};
