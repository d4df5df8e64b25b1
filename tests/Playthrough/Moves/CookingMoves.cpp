/*
 * Works the cooking station with one finger: strokes the knife over the fish until ScalesLeft
 * finds nothing, then stops the grill's cursor. CookWholeBag repeats CleanFish and Grill for each
 * fish and reads the game state to learn whether another one follows. That is why these moves wait
 * for the state to change before they return.
 */
#include "Playthrough/Moves/CookingMoves.h"

#include "Game/Gameplay/CoreLoop/CookFish/FishCookingView.h"
#include "Game/Gameplay/CoreLoop/CookFish/ScaleController.h"
#include "Playthrough/Moves/DeckMoves.h"

namespace Moves {
namespace {

constexpr int MAX_STROKES = 100;
// How far above the knife's middle the highest scale should pass, and how far beyond the scales a stroke runs.
constexpr float BLADE_REACH = 1.5f;
constexpr float RUN_UP = 1.3f;
constexpr float RETURN_SPEED = 30;

// The box around the middles of the scales that are still to do.
std::optional<Rect> ScalesLeft() {
    // Stays empty when no scale is left, which is how Stroke and CleanFish know that the fish is
    // done.
    std::optional<Rect> box;
    for (const ScaleController* scale : Scene::FindAll<ScaleController>()) {
        if (!scale->IsActiveInHierarchy() || scale->IsProcessed())
            continue;
        const Rect point = Rect::Around(scale->Host().Position(), {});
        box = box ? box->United(point) : point;
    }
    return box;
}

void Slide(Playtest& game, Vec2 from, Vec2 to, float speed) {
    while (from != to) {
        const float step = speed * Playtest::FRAME;
        // The last step lands exactly on the target, which is what lets the comparison in the loop
        // end.
        from = Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
        game.Move(Camera::Main->WorldToScreen(from));
    }
}

} // namespace

void StartCooking(Playtest& game) {
    WalkTo(game, InteractionZoneType::Cooking);
    game.TapWhenReady("cookingBtn");
    game.WaitUntil([&] { return game.State() == GameState::Scaling; });
}

void WaitForBoardFish(Playtest& game) {
    game.WaitUntil([&] {
        const auto* fish = Scene::Find<FishCookingView>();
        // The state alone is not enough: the fish still has to reach its full size.
        return game.State() == GameState::Scaling && fish && Distance(fish->Host().Scale(), {1, 1}) < 0.001f;
    });
}

void Stroke(Playtest& game, float speed) {
    const std::optional<Rect> scales = ScalesLeft();
    if (!scales)
        return;
    const Vec2 knife = game.Get("knifeInstance").Position();
    // With scales from x = -2 to 2 and the highest at y = 1, the finger runs along y = -0.5 from x
    // = -3.3 to 3.3.
    const float y = scales->max.y - BLADE_REACH;
    const Vec2 start{scales->min.x - RUN_UP, y};
    game.Press(Camera::Main->WorldToScreen(knife));
    // The way to the start is quick; the given speed applies to the scrape only.
    Slide(game, knife, start, RETURN_SPEED);
    Slide(game, start, {scales->max.x + RUN_UP, y}, speed);
    game.Release();
}

int CleanFish(Playtest& game, float speed) {
    WaitForBoardFish(game);
    int strokes = 0;
    // Looks again after every stroke, since each one may change what is left.
    for (; ScalesLeft(); ++strokes) {
        if (strokes == MAX_STROKES)
            throw PlaytestError("the scales do not come off");
        Stroke(game, speed);
    }
    game.WaitUntil([&] { return game.State() == GameState::Grilling; });
    return strokes;
}

void StopCursor(Playtest& game, bool hit) {
    game.WaitUntil([&] { return game.IsTappable("Grilling_Popup/btnStop"); });
    const Object& cursor = game.Get("Grilling_Popup/cursor");
    const Object& zone = game.Get("Grilling_Popup/targetZone");
    // A button clicks when it is let go.
    game.Press(game.MiddleOf("Grilling_Popup/btnStop"));
    // Only the sideways position counts, so the cursor's height is replaced by 0. The finger is
    // already down and lifts as soon as the answer fits.
    game.WaitUntil([&] { return zone.LocalRect().Contains({zone.WorldToLocal(cursor.Position()).x, 0}) == hit; });
    game.Release();
}

void Grill(Playtest& game, bool hit) {
    StopCursor(game, hit);
    game.WaitUntil([&] { return game.State() != GameState::Grilling || game.IsOpen("BackToBoat_Popup"); });
}

int CookWholeBag(Playtest& game, bool hit) {
    // Also works when called with the cooking already under way.
    if (game.State() == GameState::Idle)
        StartCooking(game);
    int cooked = 0;
    for (; game.State() == GameState::Scaling; ++cooked) {
        CleanFish(game);
        Grill(game, hit);
    }
    if (game.State() != GameState::Idle)
        game.TapWhenReady("BackToBoat_Popup/btnBack");
    return cooked;
}

} // namespace Moves
