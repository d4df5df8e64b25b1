#pragma once

#include <array>
#include <string_view>

// What the player is doing: walking the deck, diving, cleaning a fish, grilling it, or feeding customers.
enum class GameState { Idle, Fishing, Scaling, Grilling, Trading };

constexpr std::string_view NameOf(GameState state) {
    constexpr std::array<std::string_view, 5> NAMES{"Idle", "Fishing", "Scaling", "Grilling", "Trading"};
    return NAMES.at(static_cast<std::size_t>(state));
}
