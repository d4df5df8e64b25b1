/*
 * Declares the mediator that answers the SDK's calls from house ads, with one Unit of state for
 * each format and id. The settings for consent, identity, parameters and banner background are
 * accepted and dropped, since nothing here depends on them. HouseAds is borrowed and shared, so
 * its owner must keep it alive longer than this object.
 */
#pragma once

#include "Engine/Scene/Ref.h"
#include "TessalySDK/Providers/MediationProvider.h"

#include <map>
#include <utility>
#include <vector>

namespace Platform {

class HouseAds;
struct HouseAd;

// Fills every mediated format with house ads, which pay nothing and need to know nothing of the player.
class HouseMediation : public TessalySDK::MediationProvider {
public:
    using AdFormat = TessalySDK::AdFormat;

    explicit HouseMediation(HouseAds& ads) : _ads(ads) {}

    void SetHasUserConsent(bool /*hasConsent*/) override {}
    void SetDoNotSell(bool /*doNotSell*/) override {}
    void SetUserId(std::string_view /*id*/) override {}
    void SetExtraParameter(std::string_view /*key*/, std::string_view /*value*/) override {}
    void SetUnitParameter(AdFormat /*format*/, const std::string& /*adUnitId*/, std::string_view /*key*/,
                          std::string_view /*value*/) override {}
    void SetBannerBackground(const std::string& /*adUnitId*/, Engine::Color /*color*/) override {}

    void Initialize(const std::set<std::string>& adUnitIds, std::function<void()> done) override;
    // Logs the state of each ad unit.
    void ShowDebugger() override;
    void Subscribe(AdFormat format, Listener listener) override;

    void CreateBanner(const std::string& adUnitId, TessalySDK::AdScreenPosition position, bool isAdaptive) override;
    void CreateMrec(const std::string& adUnitId, TessalySDK::AdScreenPosition position) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) override;
    void Show(AdFormat format, const std::string& adUnitId) override;
    void Hide(AdFormat format, const std::string& adUnitId) override;

private:
    // The state of one ad unit. Format and id repeat the map key, so that a Unit alone is enough
    // to notify its listeners.
    struct Unit {
        AdFormat format;
        std::string id;
        // For a full-screen format, true until the next attempt to show; for the others, until a
        // later load fails.
        bool isLoaded = false;

        // Of a banner or an MREC.
        TessalySDK::AdScreenPosition position{};
        // What the caller asked for with Show or Hide. The view exists only while this and
        // `isLoaded` are both true.
        bool isWanted = false;
        // Empty while nothing is on screen; RefreshView reads that as "not visible".
        Engine::Ref<Engine::Object> view;
    };

    Unit& UnitOf(AdFormat format, const std::string& adUnitId);
    void ShowFullScreen(Unit& unit);
    // Must be called after each change to `isWanted` or `isLoaded`.
    void RefreshView(Unit& unit);
    void Notify(const Unit& unit, TessalySDK::AdEvent::Kind kind, const TessalySDK::AdError& error = {},
                std::string description = {});
    void NotifyRevenue(const Unit& unit, const HouseAd& ad);

    HouseAds& _ads;
    // Pending loads and open ads hold references to these units, so the container must keep its
    // elements in place and none may be erased meanwhile.
    std::map<std::pair<AdFormat, std::string>, Unit> _units;
    std::map<AdFormat, std::vector<Listener>> _listeners;
};

} // namespace Platform
