/*
 * Throws a piece of meat to where the customer's mouth is at launch, feeds the customer on landing
 * and then reports back.
 */
#include "Game/Gameplay/CoreLoop/TradeFish/MeatProjectile.h"

#include "Game/Gameplay/CoreLoop/TradeFish/Arc.h"
#include "Game/Gameplay/CoreLoop/TradeFish/CustomerController.h"

void MeatProjectile::Launch(Vec2 startPos, CustomerController& target, int value, CompleteCallback onComplete,
                            float speedMultiplier) {
    Host().SetPosition(startPos).SetRotation(0);
    _targetCustomer = target;
    _meatValue = value;
    _onCompleteCallback = std::move(onComplete);
    FlyInArc(Host(), target.MouthPosition(), 0.6f / speedMultiplier, Ease::OutQuad, Ease::InQuad)
        .OnComplete(*this, [this] { Arrive(); });
}

void MeatProjectile::Arrive() {
    if (_targetCustomer)
        _targetCustomer->Feed(_meatValue);
    // Comes after the feeding, so that the receiver finds the customer's count already updated.
    _onCompleteCallback(*this);
}
