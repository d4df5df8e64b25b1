#pragma once

#include "Game/UI/PanelPopup.h"

// The short notice before an interstitial. It hides itself, and the ad follows.
class AdBreak_Popup : public PanelPopup {
public:
    // `onHidden` is called once, when the notice has faded out.
    void Setup(Action onHidden) { _onPopupHiddenCallback = std::move(onHidden); }

    void Show() override;
    void Hide() override;

private:
    void BuildLayout() override;
    void OnCreate() override;

    float _displayDuration = 1.5f;
    Ref<Object> _mascotRect;
    Vec2 _mascotPos;
    Action _onPopupHiddenCallback;
    Tween _hideTimer;
};
