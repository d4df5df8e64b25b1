/*
 * Hands out the run's options by reference, so changes reach later callers.
 */
#include "Game/Utils/GameOptions.h"

#include "Engine/PerRun.h"

GameOptions& GameOptions::Current() {
    static Engine::PerRun<GameOptions> s_options;
    return *s_options;
}
