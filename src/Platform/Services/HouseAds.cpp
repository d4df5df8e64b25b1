/*
 * Deals out the house ads in rotation, imitates the wait and the outcome of a load, and covers the
 * game with a full-screen ad. All placements draw on one counter, so a banner moves the turn on
 * for the next interstitial too.
 */
#include "Platform/Services/HouseAds.h"

namespace Platform {

using namespace Engine;

void HouseAds::Prepare() {
    if (!_ads.empty())
        return;
    for (const ContentValue& row : ContentValue::Load("ads.json")["houseAds"].Items(1))
        _ads.push_back({row["picture"].Picture(), row["headline"].String(), row["text"].String()});
}

const HouseAd& HouseAds::Next() {
    Prepare();
    // The count only grows and the remainder picks the ad: with 3 ads, successive calls give 0, 1,
    // 2, 0.
    return _ads[_shownCount++ % _ads.size()];
}

void HouseAds::Load(std::function<void(bool)> done) const {
    Tween::Delay(Scene::Root(), loadSeconds, [this, done = std::move(done)] { done(hasFill); }).RealTime();
}

const HouseAd& HouseAds::ShowFullScreen(bool isRewarded, AdOverlay::OnClosed onClosed) {
    // The flag falls only after Uncover, so whoever hears the game resume can still tell that an
    // ad was the cause. `onClosed` comes last and may therefore show another ad.
    const auto close = [this, onClosed = std::move(onClosed)](bool watchedToEnd) {
        App::Uncover();
        _isFullScreenShowing = false;
        onClosed(watchedToEnd);
    };
    const HouseAd& ad = Next();
    // Raised before Cover for the same reason: the pause it brings must already count as the ad's.
    _isFullScreenShowing = true;
    App::Cover(Scene::Root().Build("AdOverlay", [&](Object& root) { AdOverlay::Build(root, ad, isRewarded, close); }));
    return ad;
}

} // namespace Platform
