/*
 * Derives the position from the start point and the clock each frame, so errors never accumulate.
 */
#include "Game/Scene/Drifter.h"

void Drifter::OnFrame() {
    const double x = std::remainder(_start.x + speed * Time::Now(), span);
    const double y = _start.y + bobHeight * std::sin(_start.x + bobSpeed * Time::Now());
    Host().SetLocalPosition({static_cast<float>(x), static_cast<float>(y)});
}
