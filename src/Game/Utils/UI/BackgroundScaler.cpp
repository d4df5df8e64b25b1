/*
 * Divides the view's size by the sprite's, axis by axis, and lets the mode settle the two ratios.
 */
#include "Game/Utils/UI/BackgroundScaler.h"

void BackgroundScaler::ScaleBackground() {
    const auto* renderer = Host().Find<SpriteRenderer>();
    if (!renderer || !renderer->sprite)
        return;

    Vec2 scale = Camera::Main->View().Size() / renderer->sprite.Bounds().Size();
    // Ratios of 2 and 4 become 4 for Fill and 2 for Fit, and stay apart for Stretch.
    if (scaleMode == ScaleMode::Fill)
        scale = Vec2(std::max(scale.x, scale.y));
    else if (scaleMode == ScaleMode::Fit)
        scale = Vec2(std::min(scale.x, scale.y));
    Host().SetScale(scaleable ? scale * scaleFactor : scale);
}
