/*
 * Builds the offline screen: a tinted shade, and over it a panel with a message, a status picture
 * and the reconnect button.
 */
#include "Game/UI/Popups/Disconnect_Popup.h"

#include "Game/UI/Skin.h"

void Disconnect_Popup::BuildLayout() {
    // The shared blocker stays in the game's own layer, under the loading screen and the tutorial.
    auto& shade = Skin::Layer(Host(), "shade").Add<Image>();
    shade.color = Skin::PLUM.WithAlpha(0.4f);
    // The shade takes the touches that miss the panel, so they do not reach what lies below.
    shade.catchesTouches = true;

    Object& panel = Skin::Panel(Host(), "panel", "No connection", {}, {840, 720});
    _noWifiImage = Skin::Picture(panel, "noWifiImage", "ui/no_wifi", {0, 145});
    // Shares its position with the no-wifi picture. SetChecking shows one and hides the other, so
    // the two are not seen together.
    _loadingIconObject = Skin::Group(panel, "loadingIconObject", {0, 145});
    _loadingIconImage = Skin::Picture(_loadingIconObject, "loadingIconImage", "ui/spinner", {}, {200, 200});
    Skin::Text(panel, "message", "We have drifted out of range! Check your internet connection to sail on.", {0, -60},
               {680, 140}, Skin::Paragraph(42));
    _reconnectButton = Skin::TextButton(panel, "reconnectButton", "Reconnect", Skin::ButtonColor::Green,
                                        {0, 130, Anchor::BOTTOM}, {400, 110});
}
