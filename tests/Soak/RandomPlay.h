#pragma once

#include "Playtest/GameTest.h"

#include <cstdint>
#include <deque>
#include <random>
#include <string>

// A player who touches anything, anywhere, at any moment, while the device and the ad network misbehave around them.
// Whatever state that leaves, ordinary play must lead back to a working deck, or through the tutorial to its end.
// The test fails if the game prints that an event handler threw.
class RandomPlay : public GameTest {
protected:
    explicit RandomPlay(std::uint64_t seed);
    void TearDown() override;

    // A save well into the game: upgrades, a full bag, quests and daily rewards under way.
    static Vexo::Data::PlayerData AdvancedPlayer(std::uint64_t seed);

    void PlayAtRandom(float minutes);
    // Leads back to the deck with ordinary play, whatever came before. The device is fixed first, as a player would.
    void Recover();
    bool IsBackOnDeck();
    // The seed and the last things done, to repeat a failure.
    std::string Replay() const;

private:
    bool JoystickAnswers() const;
    void TakeOneWayBack();
    void CastOnce();

    void Act();
    void TapLiveButton(bool twice);
    void TapAnywhere();
    void DragAnywhere();
    void Pause(float seconds);
    void Lifecycle();
    void MoveClock();
    void ToggleNetwork();
    void UpsetAds();
    void Relaunch();
    void Touch(Engine::PointerEvent::Kind kind, Engine::Vec2 point);
    void Run(float seconds);
    Engine::Vec2 AnyPoint();
    int Between(int low, int high);
    void Remember(std::string action);

    std::uint64_t _seed;
    std::mt19937_64 _random;
    long _frames = 0;
    bool _networkUp = true;
    std::deque<std::string> _recent;
};
