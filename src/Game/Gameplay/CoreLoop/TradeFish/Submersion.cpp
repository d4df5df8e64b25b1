/*
 * Tints, fades and splashes a picture according to its depth below the water line.
 */
#include "Game/Gameplay/CoreLoop/TradeFish/Submersion.h"

namespace {

constexpr Color DEEP_WATER = Color::Hex(0x1766a8, 0);
constexpr float VANISHING_DEPTH = 2;

} // namespace

void Submersion::OnLateFrame() {
    const float depth = Depth();
    _body->color = Lerp(Color::White(), DEEP_WATER, depth / VANISHING_DEPTH);
    // The exchange stores the new side and yields the old one, so a crossing in either direction
    // splashes once.
    if (std::exchange(_isUnderWater, depth > 0) != (depth > 0))
        _splash->Play();
}
