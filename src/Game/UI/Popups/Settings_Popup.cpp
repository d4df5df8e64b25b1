/*
 * Switches sound, music and vibration on and off. A click handler passes the player's own setting
 * to Toggle, which flips it, redraws the switch and marks the data as changed. The music and
 * vibration handlers then tell the system concerned. Show and Hide work as a pair: what one does
 * to the MREC banner and the hook, the other takes back.
 */
#include "Game/UI/Popups/Settings_Popup.h"

#include "Game/Gameplay/CoreLoop/CatchFish/HookController.h"
#include "Game/UI/Buttons/LateCloseButton.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/MusicController.h"
#include "Game/Utils/Audio/SoundController.h"
#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/UI/UIAnimationHelper.h"
#include "Game/Utils/Vibration.h"
#include "TessalySDK/Mediation/MediationManager.h"

void Settings_Popup::OnCreate() {
    _soundBtn->onClick.Add(*this, &Settings_Popup::OnSoundButton);
    _musicBtn->onClick.Add(*this, &Settings_Popup::OnMusicButton);
    _vibrationBtn->onClick.Add(*this, &Settings_Popup::OnVibrationButton);
    _closeBtn->onClick.Add(*this, &Settings_Popup::OnCloseButton);
}

void Settings_Popup::Show() {
    InitializeUI();
    // Back to the middle, since the last Hide slid the panel away.
    _mainPanelRect->SetAnchoredPosition({});
    UIAnimationHelper::SlideIn(_mainPanelRect, SlideDirection::FromTop, 0.5f, Ease::OutBack);
    UIAnimationHelper::FadeIn(_canvasGroup, 0.5f, Ease::OutQuad);
    MediationManager::Instance()->ShowMrec(true);
    // The popup can also open where there is no HookController, hence the check.
    if (HookController::Instance)
        HookController::Instance->SetPaused(true);
    ShowCloseButtonLate(_closeBtn, 3);
}

void Settings_Popup::Hide() {
    MediationManager::Instance()->ShowMrec(false);
    if (HookController::Instance)
        HookController::Instance->SetPaused(false);
    UIAnimationHelper::FadeOut(_canvasGroup, 0.3f, Ease::InQuad);
    UIAnimationHelper::SlideOut(_mainPanelRect, SlideDirection::FromTop, 0.4f, Ease::InBack);
}

void Settings_Popup::InitializeUI() const {
    // Not animated, so that the dots are already in place when the panel slides in.
    UpdateToggleUI(Player().isSound, *_soundBtn, *_soundDot, /*animate=*/false);
    UpdateToggleUI(Player().isMusic, *_musicBtn, *_musicDot, /*animate=*/false);
    UpdateToggleUI(Player().isVibration, *_vibrationBtn, *_vibrationDot, /*animate=*/false);
    Vibration::SetEnabled(Player().isVibration);
}

void Settings_Popup::OnSoundButton() {
    Toggle(Player().isSound, *_soundBtn, *_soundDot);
}

void Settings_Popup::OnMusicButton() {
    Toggle(Player().isMusic, *_musicBtn, *_musicDot);
    // Must follow Toggle, so that the new setting is in the player data by then.
    MusicController::UpdateMusicState();
}

void Settings_Popup::OnVibrationButton() {
    Toggle(Player().isVibration, *_vibrationBtn, *_vibrationDot);
    Vibration::SetEnabled(Player().isVibration);
}

void Settings_Popup::OnCloseButton() {
    SoundController::PlaySound(SoundType::Button_OnClose);
    UIManager::Instance()->HidePopup(*this);
}

// `setting` has to refer to the field in the player data, because the flip is written through it.
// The click is played before the flip, while the old setting still holds.
void Settings_Popup::Toggle(bool& setting, Button& button, Object& dot) const {
    SoundController::PlaySound(SoundType::Button_OnClick);
    setting = !setting;
    UpdateToggleUI(setting, button, dot, /*animate=*/true);
    DataManager::Ins->MarkDirty();
}

void Settings_Popup::UpdateToggleUI(bool isOn, Button& targetBtn, Object& targetDot, bool animate) const {
    targetBtn.Face().sprite = isOn ? _onImage : _offImage;
    // After two quick taps, the first tween would still be carrying the dot to the other side.
    Tween::StopAll(targetDot);
    // Off mirrors on: with an offset of {50, 0}, the dot rests at x = 50 or x = -50.
    const Vec2 target = isOn ? _offsetOn : -_offsetOn;
    if (animate)
        Tween::LocalPosition(targetDot, target, TWEEN_DURATION, Ease::InOutQuad);
    else
        targetDot.SetLocalPosition(target);
}
