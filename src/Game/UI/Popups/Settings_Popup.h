/*
 * Holds a button and a dot for each switch, and the two faces they share. BuildLayout has to fill
 * these before OnCreate hooks up the buttons.
 */
#pragma once

#include "Game/UI/PanelPopup.h"

// The switches for sound, music and vibration. The hook waits while it is open.
class Settings_Popup : public PanelPopup {
public:
    void Show() override;
    void Hide() override;

private:
    static constexpr float TWEEN_DURATION = 0.2f;

    void BuildLayout() override;
    void OnCreate() override;

    void InitializeUI() const;
    void OnSoundButton();
    void OnMusicButton();
    void OnVibrationButton();
    void OnCloseButton();
    // Const although it changes a setting, since that lives in the player data and not in the
    // popup.
    void Toggle(bool& setting, Button& button, Object& dot) const;
    void UpdateToggleUI(bool isOn, Button& targetBtn, Object& targetDot, bool animate) const;

    Ref<Button> _closeBtn;
    Sprite _onImage;
    Sprite _offImage;
    // The dot's place when on, from the middle of the switch.
    Vec2 _offsetOn{50, 0};
    Ref<Button> _soundBtn;
    Ref<Object> _soundDot;
    Ref<Button> _musicBtn;
    Ref<Object> _musicDot;
    Ref<Button> _vibrationBtn;
    Ref<Object> _vibrationDot;
};
