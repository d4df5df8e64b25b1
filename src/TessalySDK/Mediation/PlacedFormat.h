#pragma once

#include "Engine/Scene/Component.h"
#include "TessalySDK/Mediation/AdPlacement.h"
#include "TessalySDK/Providers/MediationProvider.h"

#include <string>
#include <vector>

namespace TessalySDK {

// What banners and MRECs share: an ad view for each configured position, of which at most one shows.
class PlacedFormat : public Engine::Component {
protected:
    struct AdView {
        std::string adUnitId;
        AdScreenPosition position;
        bool isLoaded = false;
    };

    explicit PlacedFormat(AdFormat format) : _format(format) {}

    void Start();
    bool IsStarted() const { return _isInit; }

    // False, with a warning, when another view has that ad unit.
    bool AddView(const AdPlacement& placement);
    AdView* ViewAt(AdScreenPosition position);
    AdView* ViewOf(const std::string& adUnitId);

    void ShowOnly(const AdView& shown) const;
    void HideAll() const;

private:
    virtual void OnAdEvent(const AdEvent& event) = 0;

    AdFormat _format;
    std::vector<AdView> _views;
    bool _isInit = false;
};

} // namespace TessalySDK
