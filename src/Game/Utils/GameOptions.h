#pragma once

#include <string>

// The switches that a run is launched with.
struct GameOptions {
    // Shows the developer buttons.
    bool developerMode = false;
    bool noAds = false;
    bool noInternetCheck = false;
    bool simulateOffline = false;
    std::string probeUrl = "https://example.com/";

    // Those of this run.
    static GameOptions& Current();
};
