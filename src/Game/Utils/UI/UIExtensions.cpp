/*
 * Wraps a plain action in a listener that drops the pointer's position, and ignores a null button
 * or an empty action.
 */
#include "Game/Utils/UI/UIExtensions.h"

namespace UIExtensions {

void OnPointerDown(Ref<Button> button, Action action) {
    if (button && action)
        button->onDown.Add(button, [action = std::move(action)](Vec2) { action(); });
}

void OnPointerUp(Ref<Button> button, Action action) {
    if (button && action)
        button->onUp.Add(button, [action = std::move(action)](Vec2) { action(); });
}

} // namespace UIExtensions
