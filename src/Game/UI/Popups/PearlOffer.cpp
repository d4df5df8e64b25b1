/*
 * Draws the pearl offer and carries it out. Build returns the button without binding it; the popup
 * connects it to a handler that calls Take, which shows the ad and passes the payment on to
 * PearlPayout.
 */
#include "Game/UI/Popups/PearlOffer.h"

#include "Game/UI/PearlPayout.h"
#include "Game/UI/Skin.h"
#include "Game/Utils/Audio/SoundController.h"
#include "TessalySDK/Mediation/MediationManager.h"

namespace PearlOffer {

Button& Build(Object& panel, std::string buttonName, std::string_view message) {
    Object& shelf = Skin::Picture(panel, "shelf", "ui/inset", {0, 110}, {700, 380}).Host();
    Skin::Picture(shelf, "glow", "ui/glow", {-150, 0}, {380, 360});
    Skin::Picture(shelf, "pearls", "ui/pearls_large", {-150, 5});
    Skin::Text(shelf, "amount", fmt::format("+{}", PEARLS), {180, 32}, {290, 136}, Skin::LightText(120));
    Skin::Text(shelf, "unit", "pearls", {180, -70}, {290, 60}, Skin::DarkText(54));
    Skin::Text(panel, "message", message, {0, -135}, {720, 70}, Skin::DarkText(42));
    return Skin::TextButton(panel, std::move(buttonName), "Watch ad", Skin::ButtonColor::Orange,
                            {0, 130, Anchor::BOTTOM}, {440, 120}, "ui/icon_ad");
}

void Take(Button& button, Action onPaid) {
    SoundController::PlaySound(SoundType::Button_OnClamp);
    // The callback holds the button by reference and reads its position when the ad ends, so the
    // button has to exist until then. Without a reward nothing is granted and `onPaid` is not
    // called.
    MediationManager::Instance()->ShowRewarded(button, [&button, onPaid = std::move(onPaid)](bool earned) {
        if (earned)
            PearlPayout::Grant(button, button.Host().Position(), PEARLS, onPaid);
        else
            Log::Info("reward error");
    });
}

} // namespace PearlOffer
