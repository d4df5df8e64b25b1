/*
 * Keeps MREC views at fixed screen positions and shows one of them on request. InitializeMRecAds
 * starts the format, then creates each usable placement and asks for its first load. Showing does
 * not wait for that load: the request goes through either way, and ShowMrecAtPosition uses
 * isLoaded only to choose its log line. Provider events find their view by ad unit id and keep
 * isLoaded current; unlike in Banner, a finished load triggers no show here.
 */
#include "TessalySDK/Mediation/Mrec.h"

#include "TessalySDK/Providers/Providers.h"
#include "TessalySDK/TY_Utils.h"

namespace TessalySDK {

void Mrec::InitializeMRecAds(std::span<const MrecPlacement> placements) {
    if (placements.empty()) {
        TY_Utils::Warning("Initialize failed: No MREC placements provided.");
        return;
    }
    Start();
    for (const MrecPlacement& placement : placements) {
        const std::string& id = placement.AdUnitId();
        const std::string_view position = NameOf(placement.position);
        if (id.empty()) {
            TY_Utils::Warning("Skipping MREC init for position {} due to empty Ad Unit ID.", position);
        } else if (ViewAt(placement.position)) {
            // The first placement at a position wins; a repeat is neither created nor loaded.
            TY_Utils::Warning("Duplicate MREC position configured: {}. Skipping.", position);
        } else if (AddView(placement)) {
            // The view has been added before the load is requested, so ViewOf can match the event
            // that answers it.
            GetProviders().mediation.CreateMrec(id, placement.position);
            GetProviders().mediation.Load(AdFormat::Mrec, id);
            TY_Utils::Info("MREC Initialized and Loading for: {} (ID: {})", position, id);
        }
    }
}

void Mrec::ShowMrecAtPosition(AdScreenPosition position) {
    if (!IsStarted()) {
        TY_Utils::Warning("ShowMrecAtPosition FAILED: Not initialized!");
        return;
    }
    const AdView* view = ViewAt(position);
    // An unconfigured position returns before ShowOnly, so the MREC that is on screen stays there.
    if (!view) {
        TY_Utils::Warning("ShowMrec FAILED: No MREC configured for position {}", NameOf(position));
        return;
    }
    TY_Utils::Info("MREC Show request: {}", NameOf(position));
    ShowOnly(*view);
    if (view->isLoaded)
        TY_Utils::Info("MREC {} is visible on screen", NameOf(position));
    else
        TY_Utils::Info("MREC {} requested but not loaded. SDK will auto-refresh.", NameOf(position));
}

void Mrec::HideAllMrecs() const {
    if (!IsStarted())
        return;
    TY_Utils::Info("MREC Hide All request -> hiding...");
    HideAll();
}

void Mrec::OnAdEvent(const AdEvent& event) {
    using enum AdEvent::Kind;
    const AdInfo& ad = event.ad;
    switch (event.kind) {
    case Loaded:
        if (AdView* view = ViewOf(ad.adUnitId)) {
            view->isLoaded = true;
            TY_Utils::Info("MREC Loaded: {} | Network: {}", NameOf(view->position), ad.networkName);
        }
        break;
    case LoadFailed: OnLoadFailed(event); break;
    case RevenuePaid:
        // This branch only logs; MediationManager reports the money through its own subscription.
        // Zero and negative amounts get the warning, and the description is added only when there
        // is one.
        if (ad.revenue <= 0)
            TY_Utils::Warning("MREC Revenue event but value is 0 | AdUnit: {}", ad.adUnitId);
        else if (ad.description.empty())
            TY_Utils::Info("MREC Revenue: {} | Value: {}", ad.adUnitId, ad.revenue);
        else
            TY_Utils::Info("MREC Revenue: {} | Value: {} {}", ad.adUnitId, ad.revenue, ad.description);
        break;
    case Clicked: TY_Utils::Info("MREC Clicked: {}", ad.adUnitId); break;
    case Expanded: TY_Utils::Info("MREC Expanded: {}", ad.adUnitId); break;
    case Collapsed: TY_Utils::Info("MREC Collapsed: {}", ad.adUnitId); break;
    default: break;
    }
}

void Mrec::OnLoadFailed(const AdEvent& event) {
    AdView* view = ViewOf(event.ad.adUnitId);
    // Without a view there is no flag to clear and no position to name, so the id itself is
    // logged.
    if (!view) {
        TY_Utils::Warning("MREC Load FAILED for unknown AdUnitId: {}", event.ad.adUnitId);
        return;
    }
    view->isLoaded = false;
    TY_Utils::Warning("MREC Load FAILED: {} | Code: {} | Message: {}", NameOf(view->position), event.error.code,
                      event.error.message);
}

} // namespace TessalySDK
