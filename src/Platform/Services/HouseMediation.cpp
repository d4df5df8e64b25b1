/*
 * Plays the part of an ad mediator with house ads, keeping a Unit for each pair of format and ad
 * unit id. Load sets whether a unit is loaded, Show and Hide act on it, and the listeners of its
 * format hear what happened. Interstitials and rewarded ads use up their load when shown. Banners
 * and MRECs instead keep a wish to be seen, and RefreshView brings the screen in line with it
 * whenever the wish or the load changes.
 */
#include "Platform/Services/HouseMediation.h"

#include "Platform/Services/HouseAds.h"
#include "Platform/Services/Widgets.h"

#include <array>

namespace Platform {

using namespace Engine;
using namespace TessalySDK;
using enum AdEvent::Kind;

namespace {

const char* FormatName(AdFormat format) {
    // The order must match AdFormat, whose value is the index; a value past the end throws. The
    // names are literals, so they outlive the temporary array.
    return std::array{"INTER", "REWARDED", "BANNER", "MREC"}.at(static_cast<std::size_t>(format));
}

Vec2 AnchorOf(AdScreenPosition position) {
    using namespace Anchor;
    // Indexed by the value of AdScreenPosition, so the order must match it: 0 gives TOP_LEFT and 8
    // gives BOTTOM_RIGHT. CENTER stands before LEFT and RIGHT.
    const std::array anchors{TOP_LEFT, TOP, TOP_RIGHT, CENTER, LEFT, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT};
    return anchors.at(static_cast<std::size_t>(position));
}

} // namespace

void HouseMediation::Initialize(const std::set<std::string>& /*adUnitIds*/, std::function<void()> done) {
    _ads.Prepare();
    done();
}

void HouseMediation::ShowDebugger() {
    for (const auto& [key, unit] : _units)
        Log::Info("{} {}: {}", FormatName(unit.format), unit.id, unit.isLoaded ? "loaded" : "not loaded");
}

void HouseMediation::Subscribe(AdFormat format, Listener listener) {
    _listeners[format].push_back(std::move(listener));
}

// Starts a load at once, unlike CreateMrec, which only notes the position and leaves the load to
// the caller. A view already on screen does not move; the position counts when the next one is
// built.
void HouseMediation::CreateBanner(const std::string& adUnitId, AdScreenPosition position, bool /*isAdaptive*/) {
    UnitOf(AdFormat::Banner, adUnitId).position = position;
    Load(AdFormat::Banner, adUnitId);
}

void HouseMediation::CreateMrec(const std::string& adUnitId, AdScreenPosition position) {
    UnitOf(AdFormat::Mrec, adUnitId).position = position;
}

void HouseMediation::Load(AdFormat format, const std::string& adUnitId) {
    // The callback runs later with a reference to the unit, which stays valid because a std::map
    // does not move its elements and none is erased here.
    _ads.Load([this, &unit = UnitOf(format, adUnitId)](bool filled) {
        unit.isLoaded = filled;
        if (filled)
            Notify(unit, Loaded);
        else
            Notify(unit, LoadFailed, HouseAds::NoFill());
        // Shows a banner that was asked for before its load ended, or removes one whose reload
        // failed. After a successful reload the visible view stays as it is.
        RefreshView(unit);
    });
}

bool HouseMediation::IsReady(AdFormat format, const std::string& adUnitId) {
    return UnitOf(format, adUnitId).isLoaded;
}

void HouseMediation::Show(AdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitOf(format, adUnitId);
    if (format == AdFormat::Interstitial || format == AdFormat::Rewarded) {
        ShowFullScreen(unit);
        return;
    }
    unit.isWanted = true;
    RefreshView(unit);
}

void HouseMediation::Hide(AdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitOf(format, adUnitId);
    // The load is kept, so a later Show needs no new one, but it builds a fresh view with the next
    // ad.
    unit.isWanted = false;
    RefreshView(unit);
}

HouseMediation::Unit& HouseMediation::UnitOf(AdFormat format, const std::string& adUnitId) {
    // Makes the unit on first mention, so even IsReady on an unknown id adds one, not loaded. An
    // existing unit is left untouched.
    return _units.try_emplace({format, adUnitId}, Unit{format, adUnitId}).first->second;
}

void HouseMediation::ShowFullScreen(Unit& unit) {
    // The load is used up before the other check, so a unit refused because another ad is showing
    // must be loaded again.
    if (!std::exchange(unit.isLoaded, false) || _ads.IsFullScreenShowing()) {
        Notify(unit, DisplayFailed, HouseAds::CannotShow());
        return;
    }
    const bool isRewarded = unit.format == AdFormat::Rewarded;
    // The reward waits for the close, so that the player sees the game pay it out.
    const HouseAd& ad = _ads.ShowFullScreen(isRewarded, [this, &unit, isRewarded](bool watchedToEnd) {
        // The reward is told before Hidden, so a listener that settles up on Hidden already knows
        // of it.
        if (isRewarded && watchedToEnd)
            Notify(unit, RewardReceived);
        Notify(unit, Hidden);
    });
    Notify(unit, Displayed);
    NotifyRevenue(unit, ad);
}

void HouseMediation::RefreshView(Unit& unit) {
    const bool isVisible = unit.isWanted && unit.isLoaded;
    // A view that already matches the wish is left alone, so repeated calls to Show neither change
    // the ad nor report revenue twice.
    if (isVisible == static_cast<bool>(unit.view))
        return;
    if (!isVisible) {
        std::exchange(unit.view, {})->SetActive(false).Destroy();
        return;
    }
    const bool isBanner = unit.format == AdFormat::Banner;
    const HouseAd& ad = _ads.Next();
    unit.view = Scene::Root().Build("PlacedAd", [&](Object& canvas) {
        Widgets::MakeCanvas(canvas, Widgets::Level::PlacedAd);
        const Vec2 anchor = AnchorOf(unit.position);
        // One value serves as anchor and pivot, so the view's own corner or edge meets that of the
        // screen and the view lies inside it.
        Object& root = canvas.AddChild(isBanner ? "AdBanner" : "AdMrec").SetAnchors(anchor, anchor).SetPivot(anchor);
        if (isBanner)
            ad.BuildBanner(root);
        else
            ad.BuildMrec(root);
    });
    NotifyRevenue(unit, ad);
}

void HouseMediation::Notify(const Unit& unit, AdEvent::Kind kind, const AdError& error, std::string description) {
    const AdInfo info{.adUnitId = unit.id,
                      .networkName = HouseAds::NETWORK_NAME,
                      .formatName = FormatName(unit.format),
                      .description = std::move(description)};
    // Walks the live list, so a listener must not subscribe to the same format from within its
    // call.
    for (const Listener& listener : _listeners[unit.format])
        listener({kind, info, error});
}

// A house ad earns nothing; what was shown is told all the same.
void HouseMediation::NotifyRevenue(const Unit& unit, const HouseAd& ad) {
    Notify(unit, RevenuePaid, {}, fmt::format("house ad \"{}\"", ad.headline));
}

} // namespace Platform
