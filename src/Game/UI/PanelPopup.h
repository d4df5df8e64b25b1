#pragma once

#include "Game/UI/BaseUIView.h"
#include "Game/Utils/Prelude.h"

// A popup that is one panel. Unless a subclass animates it differently, the panel zooms while the whole view fades.
class PanelPopup : public BaseUIView {
public:
    void Show() override { ZoomAndFadeIn(); }
    void Hide() override { ZoomAndFadeOut(); }

protected:
    static constexpr float ZOOM_OUT_DURATION = 0.3f;

    // For BuildLayout. Each sets the two fields and returns the panel: framed and titled, or with no picture at all.
    Object& BuildPanel(std::string_view title, Vec2 size);
    Object& BuildBarePanel(Vec2 size);

    void ZoomAndFadeIn(Action onFadedIn = {});
    void ZoomAndFadeOut(float zoomDuration = ZOOM_OUT_DURATION, Action onFadedOut = {});

    Ref<Object> _mainPanelRect;
    // On the root, so that fading in and out activates and deactivates the view.
    Ref<CanvasGroup> _canvasGroup;
};
