#pragma once

#include "TessalySDK/Providers/AppOpenProvider.h"

namespace Platform {

class HouseAds;

// Supplies house ads as app-open ads. It reports the foreground once at launch and at each return to the app,
// which the closing of an ad is not.
class HouseAppOpen : public TessalySDK::AppOpenProvider {
public:
    explicit HouseAppOpen(HouseAds& ads) : _ads(ads) {}

    void Initialize(std::function<void()> done) override;
    void SetAppStateListener(std::function<void(bool)> listener) override;
    void Load(const std::string& adUnitId, LoadCallback done) override;

private:
    HouseAds& _ads;
    std::function<void(bool)> _appStateListener;
    bool _isWatching = false;
};

} // namespace Platform
