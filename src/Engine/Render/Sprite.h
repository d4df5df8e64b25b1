#pragma once

#include "Engine/Math.h"

#include <span>
#include <string_view>

namespace Engine {

struct SpriteAsset;

// A picture: a handle to one of the SVG files under the content's art folder, valid for the run. A default
// handle names none. Attributes on the file's root give its pivot, its nine-slice borders and its geometry.
class Sprite {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    Sprite() = default;

    // "ui/pearl" is art/ui/pearl.svg. Reads only the file's head; throws ContentError when it is missing or wrong.
    static Sprite Load(std::string_view key);

    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Key() const;
    // The drawing's own size, which is its native size in canvas units.
    Vec2 Size() const;
    // The pivot as a share of the size, from the bottom left.
    Vec2 Pivot() const;

    // These are in world units from the pivot, with y up. The last two throw ContentError when the file lacks them.
    Rect Bounds() const;
    std::span<const Vec2> Shape() const;
    Vec2 Point(std::string_view name) const;

private:
    friend struct SpriteAsset;

    const SpriteAsset* _asset = nullptr;
};

} // namespace Engine
