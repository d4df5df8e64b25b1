/*
 * Keeps a format's ad views in one list and turns requests to show or hide them into calls on the
 * mediation service. AddView fills the list, and the showing and hiding go through all of it.
 * Events travel the other way, through the subscription made in Start to the derived format's
 * OnAdEvent.
 */
#include "TessalySDK/Mediation/PlacedFormat.h"

#include "Engine/Scene/MainThread.h"
#include "TessalySDK/Providers/Providers.h"
#include "TessalySDK/TY_Utils.h"

#include <algorithm>

namespace TessalySDK {

void PlacedFormat::Start() {
    // The service may call back on any thread, hence the detour by the main thread.
    GetProviders().mediation.Subscribe(
        _format, Engine::MainThread::Marshal(*this, [this](const AdEvent& event) { OnAdEvent(event); }));
    _isInit = true;
}

bool PlacedFormat::AddView(const AdPlacement& placement) {
    if (ViewOf(placement.AdUnitId())) {
        TY_Utils::Warning("Duplicate {} ID: {}. Skipping {}.", TypeName(), placement.AdUnitId(),
                          NameOf(placement.position));
        return false;
    }
    // Growing the list can move its elements, so a pointer from ViewAt or ViewOf must not be kept
    // across this.
    _views.push_back({placement.AdUnitId(), placement.position});
    return true;
}

PlacedFormat::AdView* PlacedFormat::ViewAt(AdScreenPosition position) {
    const auto found = std::ranges::find(_views, position, &AdView::position);
    return found == _views.end() ? nullptr : &*found;
}

PlacedFormat::AdView* PlacedFormat::ViewOf(const std::string& adUnitId) {
    const auto found = std::ranges::find(_views, adUnitId, &AdView::adUnitId);
    return found == _views.end() ? nullptr : &*found;
}

void PlacedFormat::ShowOnly(const AdView& shown) const {
    // Views are told apart by address: `shown` has to be an element of the list, not a copy.
    for (const AdView& view : _views)
        if (&view != &shown)
            GetProviders().mediation.Hide(_format, view.adUnitId);
    GetProviders().mediation.Show(_format, shown.adUnitId);
}

void PlacedFormat::HideAll() const {
    for (const AdView& view : _views)
        GetProviders().mediation.Hide(_format, view.adUnitId);
}

} // namespace TessalySDK
