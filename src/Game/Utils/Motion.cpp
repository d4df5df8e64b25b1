/*
 * Builds the shared animations from scale tweens run one after another.
 */
#include "Game/Utils/Motion.h"

namespace Motion {

Tween Squash(Ref<Object> target, Vec2 flattened) {
    return Sequence(target)
        .Then(Tween::Scale(target, flattened, 0.1f))
        .Then(Tween::Scale(target, 1.0f, 0.4f, Ease::OutBack));
}

Tween Wobble(Ref<Object> target, float amount) {
    // Read when Wobble is called, not when the tween starts, so a call during another scaling
    // takes that passing size as rest.
    const Vec2 rest = target->Scale();
    return Sequence(target)
        .Then(Tween::Scale(target, rest * Vec2{1 + amount, 1 - amount}, 0.1f))
        .Then(Tween::Scale(target, rest * Vec2{0.9f, 1.1f}, 0.1f))
        .Then(Tween::Scale(target, rest, 0.2f, Ease::OutBack));
}

void ShowPulsingHint(Ref<Object> marker, bool show) {
    // Older tweens must stop first, or they would go on changing the scale that is reset below.
    Tween::StopAll(marker);
    marker->SetScale(1).SetActive(show);
    if (show)
        Tween::Scale(marker, 1.2f, 0.5f, Ease::Linear).Loop(Cycle::Yoyo);
}

} // namespace Motion
