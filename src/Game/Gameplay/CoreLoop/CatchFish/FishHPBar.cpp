/*
 * Shows a fish's health as a bar that fades in on a hit and fades out once _hideDelay seconds pass
 * without another.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/FishHPBar.h"

void FishHPBar::UpdateHP(int current, int max) {
    if (!std::exchange(_isVisible, true))
        FadeTo(1, 0.2f);
    _timer = 0;
    _fillImage->fill = Clamp01(static_cast<float>(current) / static_cast<float>(max));
    SetEnabled(true);
}

void FishHPBar::ResetBar() {
    Tween::StopAll(_canvasGroup);
    _canvasGroup->alpha = 0;
    _isVisible = false;
    _fillImage->fill = 1;
}

void FishHPBar::Hide() {
    _isVisible = false;
    FadeTo(0, 0.5f);
}

void FishHPBar::OnLateFrame() {
    _timer += Time::Delta();
    if (_isVisible && _timer >= _hideDelay)
        Hide();

    // A bar that is still fading out counts as seen, so its object is hidden only at alpha 0. The
    // component then disables itself until UpdateHP enables it again.
    const bool isSeen = _isVisible || _canvasGroup->alpha > 0;
    Host().SetHidden(!isSeen);
    SetEnabled(isSeen);
}

void FishHPBar::FadeTo(float alpha, float duration) {
    Tween::StopAll(_canvasGroup);
    Tween::Alpha(_canvasGroup, alpha, duration);
}
