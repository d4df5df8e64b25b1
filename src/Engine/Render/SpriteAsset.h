#pragma once

#include "Engine/Render/Sprite.h"

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What the root of a picture's file says about it. It never changes once it is read.
struct SpriteAsset {
    std::string key;
    std::filesystem::path file;
    // Its place among All.
    std::size_t index = 0;
    // The length of the file, which is most of what a picture of it costs to make.
    std::uintmax_t bytes = 0;
    Vec2 size;
    Vec2 pivot;
    float density = 1;
    // The part of a nine-sliced picture that stretches, in its own pixels from the bottom left.
    std::optional<Rect> middle;
    std::vector<Vec2> shape;
    std::map<std::string, Vec2, std::less<>> points;

    // Throws for a handle that names no picture.
    static const SpriteAsset& Of(Sprite sprite);
    // Those loaded so far, in that order.
    static const std::deque<SpriteAsset>& All();
};

} // namespace Engine
