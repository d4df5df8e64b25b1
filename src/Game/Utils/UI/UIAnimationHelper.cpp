/*
 * Each animation ignores a null target, stops the tweens already on it, sets a starting value
 * where it needs one, and hands its new tween to PlayShow or PlayHide. Those two switch it to real
 * time, attach the callback and change whether the target is active. The slides get their far end
 * from GetOffScreenPosition.
 */
#include "Game/Utils/UI/UIAnimationHelper.h"

namespace UIAnimationHelper {
namespace {

constexpr float ZOOMED_OUT_SCALE = 0.7f;
// Keeps the rectangle's edge a little past the canvas's, not flush with it.
constexpr float OFF_SCREEN_MARGIN = 10;

// Activation comes after the caller has put the target in its starting state, so a hidden panel
// first appears there.
void PlayShow(Tween tween, Ref<Object> target, Action onComplete) {
    tween.RealTime();
    if (onComplete)
        tween.OnComplete(target, std::move(onComplete));
    target->SetActive(true);
}

// The completion handler is needed even without a callback, since it deactivates the target. It
// does so before calling back, so a callback that shows the target again isn't undone.
void PlayHide(Tween tween, Ref<Object> target, Action onComplete) {
    tween.RealTime().OnComplete(target, [target, onComplete = std::move(onComplete)] {
        target->SetActive(false);
        if (onComplete)
            onComplete();
    });
}

} // namespace

void ZoomIn(Ref<Object> rect, float duration, Ease easeType, Action onComplete) {
    if (!rect)
        return;
    Tween::StopAll(rect);
    rect->SetScale(ZOOMED_OUT_SCALE);
    PlayShow(Tween::Scale(rect, 1.0f, duration, easeType), rect, std::move(onComplete));
}

// Sets no starting scale, unlike ZoomIn, so an interrupted zoom goes on from where it stood.
void ZoomOut(Ref<Object> rect, float duration, Ease easeType, Action onComplete) {
    if (!rect)
        return;
    Tween::StopAll(rect);
    PlayHide(Tween::Scale(rect, ZOOMED_OUT_SCALE, duration, easeType), rect, std::move(onComplete));
}

void FadeIn(Ref<CanvasGroup> canvasGroup, float duration, Ease easeType, Action onComplete) {
    if (!canvasGroup)
        return;
    Tween::StopAll(canvasGroup);
    canvasGroup->alpha = 0;
    PlayShow(Tween::Alpha(canvasGroup, 1, duration, easeType), canvasGroup, std::move(onComplete));
}

void FadeOut(Ref<CanvasGroup> canvasGroup, float duration, Ease easeType, Action onComplete) {
    if (!canvasGroup)
        return;
    Tween::StopAll(canvasGroup);
    canvasGroup->alpha = 1;
    PlayHide(Tween::Alpha(canvasGroup, 0, duration, easeType), canvasGroup, std::move(onComplete));
}

void SlideIn(Ref<Object> rect, SlideDirection direction, float duration, Ease easeType, Action onComplete) {
    if (!rect)
        return;
    // Read before the rectangle is moved off screen, or the slide would end out there.
    const Vec2 target = rect->AnchoredPosition();
    Tween::StopAll(rect);
    rect->SetAnchoredPosition(GetOffScreenPosition(rect, direction, target));
    PlayShow(Tween::AnchoredPosition(rect, target, duration, easeType), rect, std::move(onComplete));
}

// The rectangle keeps its off-screen position afterwards, so its resting place must be set again
// before a SlideIn, which takes the current position as its target.
void SlideOut(Ref<Object> rect, SlideDirection direction, float duration, Ease easeType, Action onComplete) {
    if (!rect)
        return;
    const Vec2 end = GetOffScreenPosition(rect, direction, rect->AnchoredPosition());
    Tween::StopAll(rect);
    PlayHide(Tween::AnchoredPosition(rect, end, duration, easeType), rect, std::move(onComplete));
}

void SwingIn(Ref<Object> rect, float startAngle, float duration, Action onComplete) {
    if (!rect)
        return;
    Tween::StopAll(rect);
    rect->SetRotation(startAngle);
    PlayShow(Tween::Rotation(rect, 0, duration, Ease::OutElastic), rect, std::move(onComplete));
}

void SwingOut(Ref<Object> rect, Ref<CanvasGroup> canvasGroup, float targetAngle, float duration, Action onComplete) {
    if (!rect)
        return;
    Tween::StopAll(rect);
    const Sequence swing = Sequence(rect).Then(Tween::Rotation(rect, targetAngle, duration, Ease::InBack));
    if (canvasGroup) {
        // The group is a tween target of its own, so stopping the rectangle's tweens doesn't stop
        // a fade on it.
        Tween::StopAll(canvasGroup);
        swing.With(Tween::Alpha(canvasGroup, 0, duration, Ease::InQuad));
    }
    // The alpha returns to 1 once the panel is hidden, because SwingIn sets only the rotation and
    // would otherwise show it transparent.
    PlayHide(swing, rect, [canvasGroup, onComplete = std::move(onComplete)] {
        if (canvasGroup)
            canvasGroup->alpha = 1;
        if (onComplete)
            onComplete();
    });
}

Vec2 GetOffScreenPosition(Ref<Object> rect, SlideDirection direction, Vec2 basePosition) {
    const auto* canvas = rect->FindInParents<Canvas>();
    // With the base position as its far end, a slide has no distance to cover, but still shows or
    // hides its target.
    if (!canvas) {
        Log::Error("UIAnimationHelper: Không tìm thấy Canvas cha!");
        return basePosition;
    }
    // Half of each size, as the distance runs from centre to centre: a canvas 1000 wide and a
    // rectangle 200 wide give 500 + 100 + 10 = 610.
    const Vec2 reach = (canvas->Host().Size() + rect->Size()) / 2.0f + OFF_SCREEN_MARGIN;
    switch (direction) {
    case SlideDirection::FromLeft: return {-reach.x, basePosition.y};
    case SlideDirection::FromRight: return {reach.x, basePosition.y};
    case SlideDirection::FromTop: return {basePosition.x, reach.y};
    case SlideDirection::FromBottom: return {basePosition.x, -reach.y};
    }
    return basePosition;
}

} // namespace UIAnimationHelper
