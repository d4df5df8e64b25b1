/*
 * Throws a pearl in an arc, then runs the hit callback and destroys the pearl.
 */
#include "Game/Gameplay/CoreLoop/TradeFish/PearlProjectile.h"

#include "Game/Gameplay/CoreLoop/TradeFish/Arc.h"

void PearlProjectile::Launch(Vec2 startPos, Vec2 targetPos, Action onHitCallback) {
    Host().SetPosition(startPos).SetRotation(0).SetScale(1);
    _onHitPlayer = std::move(onHitCallback);
    // A throw of 8 units takes 0.8; below 5 units it stays at 0.5, and beyond 12 at 1.2.
    const float duration = std::clamp(Distance(startPos, targetPos) * 0.1f, 0.5f, 1.2f);
    FlyInArc(Host(), targetPos, duration, Ease::OutSine, Ease::InSine).OnComplete(*this, [this] {
        _onHitPlayer();
        Host().Destroy();
    });
}
