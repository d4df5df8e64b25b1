#pragma once

#include "Game/Utils/Prelude.h"

// Hooks an action to the press or the release of a button, for as long as the button lives.
namespace UIExtensions {

void OnPointerDown(Ref<Button> button, Action action);
void OnPointerUp(Ref<Button> button, Action action);

} // namespace UIExtensions
