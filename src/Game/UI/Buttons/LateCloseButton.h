#pragma once

#include "Game/Utils/Prelude.h"

// Hides a popup's close button, and pops it back in after that much real time if the popup is still showing.
// Another call starts the wait afresh.
void ShowCloseButtonLate(Ref<Button> button, float delay);
