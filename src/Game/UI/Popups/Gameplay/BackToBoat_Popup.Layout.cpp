/*
 * Builds the question panel with its emblem, message and two answers. The message stays empty
 * until Setup fills it.
 */
#include "Game/UI/Popups/Gameplay/BackToBoat_Popup.h"

#include "Game/UI/Skin.h"

void BackToBoat_Popup::BuildLayout() {
    _canvasGroup = Host().GetOrAdd<CanvasGroup>();
    _popupContent = Skin::Panel(Host(), "popupContent", "Back to the boat", {}, {860, 600});
    Skin::Picture(_popupContent, "emblem", "ui/button_cooking", {0, 130}, {170, 170});
    _txtMainMessage = Skin::Text(_popupContent, "txtMainMessage", "", {0, -30}, {560, 140}, Skin::Paragraph(54));

    Object& answers = Skin::Group(_popupContent, "answers", {0, 120, Anchor::BOTTOM}, {720, 110});
    // The layout group places the answers, which is why both buttons are created with an empty
    // spot.
    answers.Add<LayoutGroup>().spacing = {50, 0};
    _btnBack = Skin::TextButton(answers, "btnBack", "Back", Skin::ButtonColor::Blue, {});
    _btnStay = Skin::TextButton(answers, "btnStay", "Stay", Skin::ButtonColor::Green, {});
}
