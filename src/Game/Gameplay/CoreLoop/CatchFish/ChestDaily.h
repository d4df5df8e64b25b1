#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

class TreasureChest;

// Puts the sea's chests back when a new day has begun.
class ChestDaily : public Component {
public:
    // Empties the saved list of opened chests if it is not today's, and tells whether it did.
    static bool TurnToToday();

    void CheckAndResetChests();

private:
    friend class SeaBuilder;

    void OnFirstFrame() override { CheckAndResetChests(); }
    void OnFocus(bool focused) override;

    std::vector<Ref<TreasureChest>> _chests;
};
