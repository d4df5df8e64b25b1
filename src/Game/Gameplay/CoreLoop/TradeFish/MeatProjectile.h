#pragma once

#include "Game/Utils/Prelude.h"

class CustomerController;

// A piece of meat that flies to a customer and feeds it. The trading flow keeps these in a pool.
class MeatProjectile : public Component {
public:
    using CompleteCallback = std::function<void(MeatProjectile&)>;

    void SetVisual(Sprite sprite) { _renderer->sprite = sprite; }
    Sprite GetVisual() const { return _renderer->sprite; }

    // Calls back on arrival, also when the customer is no longer there.
    void Launch(Vec2 startPos, CustomerController& target, int value, CompleteCallback onComplete,
                float speedMultiplier);

private:
    friend class MarketBuilder;

    void Arrive();

    Ref<SpriteRenderer> _renderer;
    Ref<CustomerController> _targetCustomer;
    int _meatValue = 0;
    CompleteCallback _onCompleteCallback;
};
