/*
 * Plays a one-shot effect that can be restarted at any moment.
 */
#include "Game/UI/Anim/FeedbackTextEffect.h"

void FeedbackTextEffect::PlayAnim(Sprite sprite, Vec2 startWorldPos) {
    Object& rect = Host();
    auto& img = rect.GetOrAdd<Image>();
    auto& canvasGroup = rect.GetOrAdd<CanvasGroup>();
    // An earlier run must be stopped, or its last step would deactivate the object in the middle
    // of this one.
    Tween::StopAll(*this);
    img.sprite = sprite;
    img.SetNativeSize();
    canvasGroup.alpha = 1;
    rect.SetScale(0).SetActive(true).SetPosition(startWorldPos);

    // The position is set above, so the climb starts from the new place. The first group lasts as
    // long as its longest part, 0.8 seconds, and the exit brings the total to 1.1.
    Sequence(*this)
        .Then(Tween::Scale(rect, 0.55f, 0.3f, Ease::OutBack))
        .With(Tween::Rotation(rect, Random().Between(-15, 15), 0.3f))
        .With(Tween::AnchoredY(rect, rect.AnchoredPosition().y + _flyDistancePixel, 0.8f))
        .Then(Tween::Alpha(canvasGroup, 0, 0.3f))
        .With(Tween::Scale(rect, 0.0f, 0.3f, Ease::InBack))
        .Call([this] { SetActive(false); });
}
