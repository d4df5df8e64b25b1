#pragma once

#include "Game/Utils/GameOptions.h"
#include "Game/Utils/Prelude.h"

namespace TessalySDK {
struct Providers;
}

// Builds the whole game under the scene's root, for Runtime::LoadScene. Throws ContentError.
void BuildGameScene(Object& root, const GameOptions& options, const Providers& providers);
