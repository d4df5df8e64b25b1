#pragma once

#include "TessalySDK/Providers/AnalyticsProvider.h"
#include "TessalySDK/Providers/AppOpenProvider.h"
#include "TessalySDK/Providers/AttributionProvider.h"
#include "TessalySDK/Providers/ConsentProvider.h"
#include "TessalySDK/Providers/MediationProvider.h"
#include "TessalySDK/Providers/RemoteConfigProvider.h"

namespace TessalySDK {

// The outside services of a run; each outlives the runtime. They are called on the main thread, and may call
// back on any thread, at once or later.
struct Providers {
    AnalyticsProvider& analytics;
    RemoteConfigProvider& remoteConfig;
    ConsentProvider& consent;
    MediationProvider& mediation;
    AppOpenProvider& appOpen;
    AttributionProvider& attribution;

    // These two choose among the ad-unit ids.
    bool isIos = false;
    bool isDebugBuild = false;
};

// For the rest of the run.
void InstallProviders(const Providers& providers);
bool HasProviders();
// Throws when none are installed.
const Providers& GetProviders();

} // namespace TessalySDK
