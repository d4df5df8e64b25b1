/*
 * Turns what a player does on deck and in the sea into touches on the joystick and buttons. Steer
 * is the base: it puts the finger down or drags it, and WalkTo, CatchFish and OpenChest call it
 * towards their goal and let go at the end. Dive relies on WalkTo to bring up the fishing button,
 * and ReelIn brings the hook home. Positions are read from the game's own objects, but movement
 * goes through the screen alone.
 */
#include "Playthrough/Moves/DeckMoves.h"

#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Gameplay/CoreLoop/CatchFish/HookController.h"
#include "Game/UI/Items/UI_Joystick.h"
#include "Game/Utils/Data/DataManager.h"
#include "Playtest/Sight.h"

#include <array>
#include <functional>
#include <optional>

namespace {

// Canvas units from the stick's middle for a direction of length 1.
constexpr float STICK_TRAVEL = 100;
// The limit that ReelIn gives the hook to come home.
constexpr float LONGEST_DIVE = 120;
// A chest's lid, above the point that it stands on.
constexpr float CHEST_MIDDLE = 0.6f;

struct Station {
    std::string_view button;
    float x;
};

Station StationOf(InteractionZoneType zone) {
    // In the order of the zones, which count from 1. Zone 0 would wrap round to a huge index, and
    // at() throws. Each x is in the same local measure as the cook's position.
    constexpr std::array<Station, 3> STATIONS{{{"fishingBtn", -4}, {"cookingBtn", 0.2f}, {"tradingBtn", 4.2f}}};
    return STATIONS.at(static_cast<std::size_t>(zone) - 1);
}

bool JoystickAnswers(const Playtest& game) {
    // Being there is not enough: the touch at its middle must reach the joystick, so a popup lying
    // over it makes this false.
    return game.Find("joystick/background") &&
           PointerTarget::At(game.MiddleOf("joystick/background")) == UI_Joystick::Instance.Get();
}

// The way from the hook to the nearest live fish that `counts`, if there is one.
std::optional<Vec2> TowardsNearest(const std::function<bool(const FishAI&)>& counts) {
    const Vec2 hook = HookController::Instance->Host().Position();
    std::optional<Vec2> nearest;
    for (const FishAI* fish : Scene::FindAll<FishAI>()) {
        const Vec2 offset = fish->Host().Position() - hook;
        if (fish->IsActiveInHierarchy() && !fish->IsDead() && counts(*fish) &&
            (!nearest || Length(offset) < Length(*nearest)))
            nearest = offset;
    }
    if (nearest)
        return Normalized(*nearest);
    return std::nullopt;
}

Vec2 TowardsNearestFish(std::string_view species) {
    // An empty species accepts any fish. With no match the direction is zero, which centres the
    // stick and lets the hook sink.
    return TowardsNearest([species](const FishAI& fish) { return species.empty() || fish.Host().Name() == species; })
        .value_or(Vec2{});
}

} // namespace

std::optional<Vec2> Moves::TowardsNearestFishInSight() {
    // Overlapping is enough, so a fish that is only partly on the screen counts.
    const Rect screen{{}, Screen::Size()};
    return TowardsNearest([&screen](const FishAI& fish) { return screen.Overlaps(Sight::BoxOf(fish.Host())); });
}

void Moves::ReachDeck(Playtest& game) {
    game.WaitUntil(
        [&game] {
            // Runs at every poll, so whatever blocks the way is closed as it turns up, in any
            // order, until the joystick answers.
            for (const std::string_view button :
                 {"ConsentForm/btnAccept", "AdOverlay/btnClose", "DailyReward_Popup/btnClose"})
                if (game.IsTappable(button))
                    game.Tap(button);
            return JoystickAnswers(game);
        },
        30);
}

void Moves::Steer(Playtest& game, Vec2 direction) {
    const Vec2 finger = ScreenCanvas::LocalToScreen(game.Get("joystick/background"), direction * STICK_TRAVEL);
    // A finger that is already down is dragged, so repeated calls make one long touch. Lifting it
    // is left to the caller.
    if (Pointer::IsPressed())
        game.Move(finger);
    else
        game.Press(finger);
}

void Moves::WalkTo(Playtest& game, InteractionZoneType zone) {
    const Station station = StationOf(zone);
    // The button is shown only while the cook stands in the zone, so there is no need to walk.
    if (game.Find(station.button))
        return;
    // The side is chosen once, at full stick: for the fishing station at -4, a cook at 0 goes
    // left. The walk ends when the button appears, not at the exact x.
    Steer(game, {Sign(station.x - BoatController::Instance->GetCharacterLocalX()), 0});
    game.WaitUntil([&] { return game.Find(station.button) != nullptr; });
    game.Release();
}

void Moves::Dive(Playtest& game) {
    WalkTo(game, InteractionZoneType::Fishing);
    game.TapWhenReady("fishingBtn");
    game.WaitUntil([&game] { return game.State() == GameState::Fishing; });
}

int Moves::CatchFish(Playtest& game, int count, std::string_view species) {
    const int before = Player().GetFishCount();
    // Also stops when the dive ends or something covers the joystick, so the number returned may
    // be below the count asked for, or above it if several fish bite at once.
    while (Player().GetFishCount() < before + count && game.State() == GameState::Fishing && JoystickAnswers(game))
        Steer(game, TowardsNearestFish(species));
    game.Release();
    return Player().GetFishCount() - before;
}

void Moves::OpenChest(Playtest& game, std::string_view chestId) {
    const Vec2 chest = game.Get(chestId).Position() + Vec2{0, CHEST_MIDDLE};
    while (!game.IsOpen("ClaimReward_Popup")) {
        if (game.State() != GameState::Fishing)
            throw PlaytestError(fmt::format("the hook came back without reaching {}", chestId));
        // Aimed anew on each pass, because the hook drifts and bounces on its way.
        Steer(game, Normalized(chest - HookController::Instance->Host().Position()));
    }
    game.Release();
}

void Moves::ReelIn(Playtest& game) {
    // The button may be gone if the hook is already on its way back; then only the wait is left.
    if (game.IsTappable("btnRetract"))
        game.Tap("btnRetract");
    game.WaitUntil([&game] { return game.State() == GameState::Idle; }, LONGEST_DIVE);
    // The deck announces its zone again in the next frame.
    game.Wait();
}
