/*
 * Lays out a notice with a picture above its message and a single OK button, which is kept so that
 * OnCreate can bind it.
 */
#include "Game/UI/Popups/NoAdsAvailable_Popup.h"

#include "Game/UI/Skin.h"

void NoAdsAvailable_Popup::BuildLayout() {
    Object& panel = BuildPanel("No ad to show", {780, 700});
    Skin::Picture(panel, "picture", "ui/no_ads", {0, 135});
    Skin::Text(panel, "message", "Our ads are having a nap. Please try again later!", {0, -70}, {560, 120},
               Skin::Paragraph(44));
    _closeButton = Skin::TextButton(panel, "closeButton", "OK", Skin::ButtonColor::Green, {0, 130, Anchor::BOTTOM});
}
