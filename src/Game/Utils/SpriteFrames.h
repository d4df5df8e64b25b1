/*
 * Loads a numbered run of sprites in order, so index 0 of the result holds the picture numbered 1.
 */
#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

// The numbered pictures "<stem>_1" to "<stem>_<count>".
inline std::vector<Sprite> LoadFrames(std::string_view stem, std::size_t count) {
    std::vector<Sprite> frames;
    for (std::size_t number = 1; number <= count; ++number)
        frames.push_back(Sprite::Load(fmt::format("{}_{}", stem, number)));
    return frames;
}
