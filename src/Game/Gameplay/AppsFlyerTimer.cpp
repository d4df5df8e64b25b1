/*
 * A routine started on the first frame sends one event per interval; the counter is both level and
 * minutes, so the third is completed_level_3 with "3 min".
 */
#include "Game/Gameplay/AppsFlyerTimer.h"

#include "TessalySDK/Providers/Providers.h"

void AppsFlyerTimer::OnFirstFrame() {
    StartRoutine(SendPlayTime());
}

Routine AppsFlyerTimer::SendPlayTime() {
    for (; _currentLevel <= MAX_LEVEL; ++_currentLevel) {
        co_await Seconds{INTERVAL};
        const std::string name = fmt::format("completed_level_{}", _currentLevel);
        GetProviders().attribution.SendEvent(name, {{"time_spent", fmt::format("{} min", _currentLevel)}});
        Log::Info("=======> [AF] Sent Event: {}", name);
    }
}
