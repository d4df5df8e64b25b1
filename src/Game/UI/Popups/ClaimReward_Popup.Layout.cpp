/*
 * Lays out the reward popup: turning rays behind a picture of pearls, the amount, and two buttons
 * below. The amount is a placeholder until Setup sets it.
 */
#include "Game/UI/Popups/ClaimReward_Popup.h"

#include "Game/UI/Anim/RotateAndPulseEffect.h"
#include "Game/UI/Skin.h"

void ClaimReward_Popup::BuildLayout() {
    Object& panel = BuildPanel("Your reward", {880, 720});

    Image& rays = Skin::Picture(panel, "rays", "ui/rays", {0, 90}, {440, 440});
    rays.color = Skin::ORANGE;
    rays.Host().Add<RotateAndPulseEffect>(/*rotateDuration=*/12.0f);
    Skin::Picture(panel, "pearls", "ui/pearls_large", {0, 110}, {320, 320});
    _pearlsNumber = Skin::Text(panel, "pearlsNumber", "0", {0, -100}, {500, 110}, Skin::LightText(96));

    // The buttons span -375 to -55 and -25 to 375, so the pair is centred with a gap of 30.
    _claimBtn =
        Skin::TextButton(panel, "claimBtn", "Claim", Skin::ButtonColor::Green, {-215, 125, Anchor::BOTTOM}, {320, 120});
    _claimX2Btn = Skin::TextButton(panel, "claimX2Btn", "Claim x2", Skin::ButtonColor::Orange,
                                   {175, 125, Anchor::BOTTOM}, {400, 120}, "ui/icon_ad");
}
