#pragma once

#include "Engine/Render/Sprite.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The four upgrade tracks: their levels, their prices and what the designers show for each level.

enum class UpgradeType { Line, Hook, Knife, Bag };

constexpr std::array UPGRADE_TYPES{UpgradeType::Line, UpgradeType::Hook, UpgradeType::Knife, UpgradeType::Bag};
constexpr std::array<std::string_view, UPGRADE_TYPES.size()> UPGRADE_TYPE_NAMES{"Line", "Hook", "Knife", "Bag"};
constexpr int MAX_LEVEL = 9;

constexpr std::string_view NameOf(UpgradeType type) {
    return UPGRADE_TYPE_NAMES.at(static_cast<std::size_t>(type));
}

// The price of the level after `currentLevel`, in pearls.
constexpr int GetUpgradeCost(UpgradeType type, int currentLevel) {
    const int base = type == UpgradeType::Line || type == UpgradeType::Bag ? 100 : 50;
    return 25 * currentLevel * (currentLevel + 1) + base;
}

constexpr bool CanAffordUpgrade(UpgradeType type, int currentLevel, int currentPearls) {
    return currentLevel < MAX_LEVEL && currentPearls >= GetUpgradeCost(type, currentLevel);
}

// The entry of a list that starts at level 1; the nearest one for a level that the list lacks.
template <class List> const auto& EntryForLevel(const List& entries, int level) {
    return entries.at(std::min(static_cast<std::size_t>(std::max(level, 1)), entries.size()) - 1);
}

struct UpgradeLevelInfo {
    std::string name;
    Engine::Sprite icon;
};

struct UpgradeDataSO {
    UpgradeType type = UpgradeType::Line;
    std::vector<UpgradeLevelInfo> levels;
};
