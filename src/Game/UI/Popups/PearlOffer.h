#pragma once

#include "Game/Utils/Prelude.h"

// The offer of pearls for a rewarded ad, which two popups make.
namespace PearlOffer {

constexpr int PEARLS = 200;

// Fills a panel of this size with the offer, and returns its button.
inline const Vec2 PANEL_SIZE{860, 780};
Button& Build(Object& panel, std::string buttonName, std::string_view message);

// Shows the ad. Once it is earned, the pearls fly from `button`, and `onPaid` is called when they have landed.
void Take(Button& button, Action onPaid = {});

} // namespace PearlOffer
