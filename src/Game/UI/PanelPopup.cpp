/*
 * Creates the panel of a popup and plays its default opening and closing. The zoom acts on the
 * panel and the fade on the whole view, side by side. A Build method must run first, as both
 * animations use the fields it sets.
 */
#include "Game/UI/PanelPopup.h"

#include "Game/UI/Skin.h"
#include "Game/Utils/UI/UIAnimationHelper.h"

Object& PanelPopup::BuildPanel(std::string_view title, Vec2 size) {
    _canvasGroup = Host().Add<CanvasGroup>();
    _mainPanelRect = Skin::Panel(Host(), "mainPanelRect", title, {}, size);
    return *_mainPanelRect;
}

Object& PanelPopup::BuildBarePanel(Vec2 size) {
    _canvasGroup = Host().Add<CanvasGroup>();
    _mainPanelRect = Skin::Group(Host(), "mainPanelRect", {}, size);
    return *_mainPanelRect;
}

// The callback follows the fade, so it runs after 0.3 seconds, while the zoom still has 0.1 to go.
void PanelPopup::ZoomAndFadeIn(Action onFadedIn) {
    UIAnimationHelper::ZoomIn(_mainPanelRect, 0.4f, Ease::OutBack);
    UIAnimationHelper::FadeIn(_canvasGroup, 0.3f, Ease::OutQuad, std::move(onFadedIn));
}

void PanelPopup::ZoomAndFadeOut(float zoomDuration, Action onFadedOut) {
    UIAnimationHelper::ZoomOut(_mainPanelRect, zoomDuration, Ease::InBack);
    UIAnimationHelper::FadeOut(_canvasGroup, 0.3f, Ease::InQuad, std::move(onFadedOut));
}
