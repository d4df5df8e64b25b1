#pragma once

#include "Game/Utils/Prelude.h"

class BoatController;
class GameplayManager;

// Builds everything above the water from deck.json: the sky and its scenery, the waves, the boat and the cook.
class DeckBuilder {
public:
    // Returns the tip of the rod. Whatever hangs from it sails and rocks with the boat.
    static Object& Build(Object& world, GameplayManager& gameplay);

private:
    static BoatController& BuildBoat(Object& world, const ContentValue& table);
    static void BuildCook(BoatController& boat, GameplayManager& gameplay, Vec2 start);
    static Object& BuildRod(Object& hull, GameplayManager& gameplay);
};
