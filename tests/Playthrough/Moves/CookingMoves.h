#pragma once

#include "Playtest/Playtest.h"

// What a player does at the cooking station, by touches alone. Each throws PlaytestError when it does not come off.
namespace Moves {

// The knife's speed in world units a second: brisk, and far from tearing a scale.
constexpr float CAREFUL_STROKE = 14;

// Walks to the station and starts cooking.
void StartCooking(Playtest& game);

// Waits until the fish has landed on the board.
void WaitForBoardFish(Playtest& game);

// Picks the knife up, takes it to the head, scrapes along the highest scales that are left, and lets go.
void Stroke(Playtest& game, float speed = CAREFUL_STROKE);

// Strokes until no scale is left and the fish goes to the grill. Returns the number of strokes.
int CleanFish(Playtest& game, float speed = CAREFUL_STROKE);

// Stops the cursor inside the target zone or outside it.
void StopCursor(Playtest& game, bool hit);

// The same, and then waits for the next fish or for the popup that ends the cooking.
void Grill(Playtest& game, bool hit = true);

// Starts cooking if need be, cleans and grills until the station closes, and goes back to the boat. An interstitial may
// follow. Returns how many fish were cooked.
int CookWholeBag(Playtest& game, bool hit = true);

} // namespace Moves
