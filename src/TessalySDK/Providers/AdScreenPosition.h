/*
 * Lists the screen positions of an ad view and gives each a name for messages.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace TessalySDK {

// Where a banner or an MREC sits.
enum class AdScreenPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// Keep the enum's order, as NameOf indexes by value: Centered is 3 and finds the fourth name.
inline constexpr std::array<std::string_view, 9> AD_SCREEN_POSITION_NAMES{
    "TopLeft",     "TopCenter",  "TopRight",     "Centered",    "CenterLeft",
    "CenterRight", "BottomLeft", "BottomCenter", "BottomRight",
};

constexpr std::string_view NameOf(AdScreenPosition position) {
    return AD_SCREEN_POSITION_NAMES.at(static_cast<std::size_t>(position));
}

} // namespace TessalySDK
