#pragma once

#include "Platform/Services/HouseAds.h"
#include "Platform/Services/HouseAppOpen.h"
#include "Platform/Services/HouseMediation.h"
#include "Platform/Services/HttpRemoteConfig.h"
#include "Platform/Services/LocalAnalytics.h"
#include "Platform/Services/LocalAttribution.h"
#include "Platform/Services/LocalConsent.h"
#include "TessalySDK/Providers/Providers.h"

namespace Platform {

// A provider for each outside service, good for one run; it outlives that run's runtime. A real service takes the
// place of one of these.
class LocalProviders {
public:
    LocalProviders(const std::filesystem::path& dataFolder, Http& http, std::string remoteConfigUrl)
        : _analytics(dataFolder), _remoteConfig(http, std::move(remoteConfigUrl)), _attribution(dataFolder) {}

    TessalySDK::Providers All() {
        return {_analytics, _remoteConfig, _consent,        _mediation,
                _appOpen,   _attribution,  /*isIos=*/false, IS_DEBUG_BUILD};
    }
    HouseAds& Ads() { return _ads; }

private:
#ifdef NDEBUG
    static constexpr bool IS_DEBUG_BUILD = false;
#else
    static constexpr bool IS_DEBUG_BUILD = true;
#endif

    HouseAds _ads;
    LocalAnalytics _analytics;
    HttpRemoteConfig _remoteConfig;
    LocalConsent _consent;
    HouseMediation _mediation{_ads};
    HouseAppOpen _appOpen{_ads};
    LocalAttribution _attribution;
};

} // namespace Platform
