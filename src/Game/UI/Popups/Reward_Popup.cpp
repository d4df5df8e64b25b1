/*
 * Shows a won icon in front of turning, pulsing rays. Setup starts the blinking hint, Show starts
 * the rays, and Hide stops both loops.
 */
#include "Game/UI/Popups/Reward_Popup.h"

#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/SoundController.h"

void Reward_Popup::OnCreate() {
    _btnClose->onClick.Add(*this, &Reward_Popup::OnClose);
}

void Reward_Popup::Show() {
    ZoomAndFadeIn();
    PlayEffects();
}

void Reward_Popup::Hide() {
    StopEffects();
    ZoomAndFadeOut();
}

void Reward_Popup::Setup(Sprite icon) {
    _imgIcon->sprite = icon;
    Tween::Alpha(_txtTapToClose, 1, 1, Ease::InOutSine).From(0.2f).Loop(Cycle::Yoyo);
}

void Reward_Popup::PlayEffects() {
    // StopEffects leaves the rays at whatever scale they had reached, and the scale tween below
    // has no start value of its own.
    _imgLightRay->Host().SetRotation(0).SetScale(1);
    Tween::Rotation(_imgLightRay, -360, _rotateSpeed, Ease::Linear).From(0).Loop(Cycle::Restart);
    Tween::Scale(_imgLightRay, _scaleAmount, _scaleDuration, Ease::InOutSine).Loop(Cycle::Yoyo);
}

void Reward_Popup::StopEffects() {
    Tween::StopAll(_imgLightRay->Host());
    Tween::StopAll(_txtTapToClose);
}

void Reward_Popup::OnClose() {
    SoundController::PlaySound(SoundType::Button_OnClose);
    UIManager::Instance()->HidePopup(*this);
}
