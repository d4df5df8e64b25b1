#include "Game/UI/Popups/NoAdsAvailable_Popup.h"

#include "Game/UI/Skin.h"

void NoAdsAvailable_Popup::BuildLayout() {
    Object& panel = BuildPanel("Empty net!", {780, 700});
    Skin::Picture(panel, "picture", "ui/no_ads", {0, 135});
    Skin::Text(panel, "message", "There is no ad to watch right now.", {0, -70}, {660, 110}, Skin::Paragraph(44));
    _closeButton = Skin::TextButton(panel, "closeButton", "OK", Skin::ButtonColor::Green, {0, 130, Anchor::BOTTOM});
}
