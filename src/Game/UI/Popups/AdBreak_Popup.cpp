/*
 * Raises the mascot, shows the notice for a while and then hides it through the UI manager. The
 * callback runs once the notice has faded out.
 */
#include "Game/UI/Popups/AdBreak_Popup.h"

#include "Game/UI/UIManager.h"

namespace {
constexpr float MASCOT_RAISED_Y = 115;
}

void AdBreak_Popup::OnCreate() {
    _mascotPos = _mascotRect->AnchoredPosition();
}

void AdBreak_Popup::Show() {
    Tween::AnchoredY(_mascotRect, MASCOT_RAISED_Y, 0.5f);
    // The delay starts after the 0.3 second fade, so hiding begins about 1.8 seconds after Show.
    ZoomAndFadeIn([this] {
        _hideTimer = Tween::Delay(*this, _displayDuration, [this] { UIManager::Instance()->HidePopup(*this); });
    });
}

void AdBreak_Popup::Hide() {
    _hideTimer.Stop();
    ZoomAndFadeOut(0.4f, [this] {
        if (const Action onHidden = std::exchange(_onPopupHiddenCallback, {}))
            onHidden();
        _mascotRect->SetAnchoredPosition(_mascotPos);
    });
}
