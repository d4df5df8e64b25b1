/*
 * Runs the wait and the pop-in as tweens on the button's object, so one StopAll cancels either.
 */
#include "Game/UI/Buttons/LateCloseButton.h"

void ShowCloseButtonLate(Ref<Button> button, float delay) {
    const Ref<Object> object = button;
    Tween::StopAll(object);
    button->interactable = true;
    object->SetScale(0).SetActive(false);

    const auto showCloseButton = [object] {
        // The button itself is inactive here, so its parent tells whether the popup is still open.
        if (!object->Parent()->IsActiveInHierarchy())
            return;
        object->SetActive(true);
        Tween::Scale(object, 1.0f, 0.4f, Ease::OutBack).RealTime();
    };
    Tween::Delay(object, delay, showCloseButton).RealTime();
}
