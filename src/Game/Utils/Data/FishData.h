#pragma once

#include "Game/Utils/Prelude.h"

#include <string>
#include <vector>

// A species, as the designers describe it in fish.json.
struct FishData {
    static constexpr int MAX_RATING = 5;

    std::string id;
    std::string fishName;
    int stars = 1;
    // In centimetres.
    int size = 0;
    std::string description;

    Sprite fishVisual;
    Sprite fishMeat;
    // May be none.
    Sprite fishMeatBurnt;
    Sprite fishMeatTradingVisual;
    Sprite fishUpSize;

    // The swimming fish, and its versions on the chopping board.
    Template<Object> prefab;
    std::vector<Template<Object>> cookingPrefabs;

    // A crop of the icon: its corner and size in shares of the picture. Nothing reads them yet.
    bool useCustomCrop = false;
    Rect cropRect{{0, 0}, {1, 1}};

    int maxHp = 100;
    float normalSpeed = 2;
    float panicSpeed = 5;
    int meatAmount = 1;
    // The knife hits that a scale takes, before the knife's level divides them.
    int scaleHardness = 1;
    int maxPopulation = 10;
};
