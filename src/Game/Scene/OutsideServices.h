#pragma once

#include "Game/Utils/Prelude.h"

namespace TessalySDK {
struct Providers;
}

// The managers of analytics, consent, ads and attribution, and the GameManager that starts them.
void BuildOutsideServices(Object& root, const Providers& providers);
