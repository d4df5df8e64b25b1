#pragma once

#include "Game/Utils/Prelude.h"

// The small health bar over a fish. It shows for a while after each hit, and gets no frames while it is unseen.
class FishHPBar : public Component {
public:
    void UpdateHP(int current, int max);
    void ResetBar();
    void Hide();

private:
    friend class SeaBuilder;

    void OnCreate() override { ResetBar(); }
    void OnLateFrame() override;

    void FadeTo(float alpha, float duration);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _fillImage;
    float _hideDelay = 2;

    float _timer = 0;
    bool _isVisible = false;
};
