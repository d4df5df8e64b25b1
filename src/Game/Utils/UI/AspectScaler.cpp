/*
 * Compares the screen's aspect with the threshold and, below it, sets a fixed scale, so repeated
 * calls don't compound.
 */
#include "Game/Utils/UI/AspectScaler.h"

void AspectScaler::AdjustScale() {
    Log::Info("Screen Resolution: {0}x{1} | Aspect Ratio: {2}", Screen::Size().x, Screen::Size().y, Screen::Aspect());
    if (Screen::Aspect() >= thresholdRatio)
        return;
    Host().SetScale(scaleDownValue);
    Log::Info("Aspect Ratio < 1.5 -> Đã scale UI xuống {}", scaleDownValue);
}
