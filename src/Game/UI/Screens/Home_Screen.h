#pragma once

#include "Game/UI/BaseUIView.h"

// An empty screen. The game goes from loading straight to the deck, so nothing shows it.
class Home_Screen : public BaseUIView {};
