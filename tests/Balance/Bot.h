#pragma once

#include "Playtest/Playtest.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class FishAI;

// Plays from a new save as a thrifty player would, by touches alone: it never asks for a rewarded ad, and sits
// through the interstitials. It keeps the game time at which each goal was first reached.
class BalanceBot {
public:
    struct Goal {
        std::string name;
        std::function<bool()> isReached;
        std::optional<std::chrono::seconds> reachedAt;
    };

    explicit BalanceBot(Playtest& game) : _game(game) {}

    // Plays until every goal is reached or that much game time has passed. `report` hears of each goal reached.
    void Play(std::chrono::seconds limit, const std::function<void(const Goal&)>& report);

    const std::vector<Goal>& Goals() const { return _goals; }
    std::chrono::seconds Elapsed() const;

private:
    void ListGoals();
    // Reports the goals reached since the last check.
    void Check();
    bool IsDone() const;

    void ClaimDailyReward();
    void BuyUpgrades();
    void ClaimQuest();
    void VisitCollection();
    void Fish();
    void Cook();
    void Trade();
    // Taps away whatever stands between the player and the deck.
    void BackToDeck();

    Playtest& _game;
    std::function<void(const Goal&)> _report;
    std::vector<Goal> _goals;
    Engine::LocalTime _start;
    int _chests = 0;
    // The deepest that the hook has been, in world units below the surface.
    float _deepest = 0;
};
