#pragma once

// What the player is doing: walking the deck, diving, one of the two cooking games, or feeding customers.
enum class GameState { Idle, Fishing, Scaling, Grilling, Trading };
