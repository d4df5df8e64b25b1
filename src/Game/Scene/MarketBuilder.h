#pragma once

#include "Game/Utils/Prelude.h"

class CustomerController;
class GameplayManager;

// Builds the trading station from customers.json: the stand and throw points, the customers and what is thrown.
class MarketBuilder {
public:
    static void Build(Object& world, GameplayManager& game);

private:
    static Template<CustomerController> ReadCustomer(const ContentValue& row, Ref<ParticleEmitter> splash);
    static void AddOrderBubble(CustomerController& customer);
    static void AddTutorialBubbles(CustomerController& customer);
};
