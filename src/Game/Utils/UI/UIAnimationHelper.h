#pragma once

#include "Game/Utils/Prelude.h"

enum class SlideDirection { FromLeft, FromRight, FromTop, FromBottom };

// The show and hide animations of popup panels. They run in real time, and first stop the target's other tweens, so
// that either can interrupt the other. A show activates its target; a hide deactivates it, then calls back.
namespace UIAnimationHelper {

void ZoomIn(Ref<Object> rect, float duration, Ease easeType, Action onComplete = {});
void ZoomOut(Ref<Object> rect, float duration, Ease easeType, Action onComplete = {});

void FadeIn(Ref<CanvasGroup> canvasGroup, float duration, Ease easeType, Action onComplete = {});
void FadeOut(Ref<CanvasGroup> canvasGroup, float duration, Ease easeType, Action onComplete = {});

// Slides to wherever the panel stands when this is called.
void SlideIn(Ref<Object> rect, SlideDirection direction, float duration, Ease easeType, Action onComplete = {});
void SlideOut(Ref<Object> rect, SlideDirection direction, float duration, Ease easeType, Action onComplete = {});

void SwingIn(Ref<Object> rect, float startAngle, float duration, Action onComplete = {});
void SwingOut(Ref<Object> rect, Ref<CanvasGroup> canvasGroup, float targetAngle, float duration,
              Action onComplete = {});

// The anchored position at which the rectangle lies just beyond that edge of its canvas.
Vec2 GetOffScreenPosition(Ref<Object> rect, SlideDirection direction, Vec2 basePosition);

} // namespace UIAnimationHelper
