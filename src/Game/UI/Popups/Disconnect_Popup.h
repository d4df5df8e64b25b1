#pragma once

#include "Game/UI/BaseUIView.h"

// Freezes the game while the device is offline. The only way out is a reconnect check that succeeds.
class Disconnect_Popup : public BaseUIView {
public:
    static bool IsCurrentlyActive() { return *s_isCurrentlyActive; }

    void Show() override;
    void Hide() override;

private:
    void BuildLayout() override;
    void OnCreate() override;

    void SetShown(bool isShown);
    void OnReconnectClicked();
    Routine CheckConnection();
    void OnConnectionChecked(bool isSuccess);
    void SetChecking(bool isChecking);

    static inline PerRun<bool> s_isCurrentlyActive;

    Ref<Button> _reconnectButton;
    Ref<Object> _loadingIconObject;
    Ref<Image> _loadingIconImage;
    Ref<Image> _noWifiImage;
    float _minCheckDelay = 2;
    bool _isChecking = false;
    Tween _loadingTween;
    TimeFreeze _freeze;
};
