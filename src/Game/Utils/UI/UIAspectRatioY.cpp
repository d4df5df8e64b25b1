/*
 * Adds the offset to the current y when the aspect is below the threshold, so each further call
 * moves the rectangle again.
 */
#include "Game/Utils/UI/UIAspectRatioY.h"

void UIAspectRatioY::AdjustPosition() {
    Log::Info("[UIAdjuster] Current Ratio: {0} (Threshold: {1})", Screen::Aspect(), _thresholdRatio);
    if (Screen::Aspect() >= _thresholdRatio)
        return;
    const float y = Host().AnchoredPosition().y + _yOffset;
    Host().SetAnchoredY(y);
    Log::Info("[UIAdjuster] Screen is tall. Adjusted Y by {0}. New Y: {1}", _yOffset, y);
}
