#pragma once

#include "Game/Utils/Prelude.h"

class FishCookingView;
class GameplayManager;
class KnifeController;
class ScaleController;
enum class ScaleType;

// Builds the cooking scene, and the templates of what comes and goes in it: the knives, the cooked meat, and each
// species' versions on the board, from its "boards" in fish.json.
class KitchenBuilder {
public:
    static void Build(Object& world, GameplayManager& gameplay);

private:
    struct Board;

    static KnifeController& BuildKnife(Object& root, Sprite picture);
    static Template<Object> BoardTemplate(const std::string& fishId, const ContentValue& row, std::size_t variant);
    static void BuildBoardFish(Object& root, const Board& board);
    static void LayScales(FishCookingView& view, const Board& board);
    static ScaleController& BuildScale(Object& root, ScaleType type, Sprite plainScale);
};
