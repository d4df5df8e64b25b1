/*
 * Offers house ads as single-use app-open ads and tells a listener when the app moves between
 * foreground and background. A load yields an ad object that shares HouseAds with the other
 * formats, so it cannot open over another full-screen ad. Pauses that come from a full-screen ad
 * are kept from the app-state listener by the same shared flag.
 */
#include "Platform/Services/HouseAppOpen.h"

#include "Platform/Services/HouseAds.h"

namespace Platform {

using namespace Engine;
using TessalySDK::AppOpenAd;

namespace {

// Hands the scene's pause messages to a plain function, since HouseAppOpen is no component itself.
class PauseWatcher : public Component {
public:
    explicit PauseWatcher(std::function<void(bool)> onPause) : _onPause(std::move(onPause)) {}

private:
    void OnPause(bool paused) override { _onPause(paused); }

    std::function<void(bool)> _onPause;
};

class HouseAppOpenAd : public AppOpenAd {
public:
    HouseAppOpenAd(HouseAds& ads, std::string adUnitId) : _ads(ads), _adUnitId(std::move(adUnitId)) {}

    void SetListener(std::function<void(Event)> listener) override { _listener = std::move(listener); }
    bool CanShowAd() override { return !_isSpent; }
    std::string DescribeResponse() override { return fmt::format("{} ({})", HouseAds::NETWORK_NAME, _adUnitId); }
    Source LoadedSource() override { return {HouseAds::NETWORK_NAME, _adUnitId}; }

    void Show() override {
        using enum Event::Kind;
        // The exchange comes first, so the ad is spent even when it fails because another is
        // showing. A second Show fails too.
        if (std::exchange(_isSpent, true) || _ads.IsFullScreenShowing()) {
            _listener({FailedToOpen, {}, HouseAds::CannotShow()});
            return;
        }
        // The closing callback holds its own copy of the listener and not `this`, so Closed
        // arrives even if the ad object has been released by then.
        _ads.ShowFullScreen(/*isRewarded=*/false, [listener = _listener](bool) { listener({Closed}); });
        _listener({Opened});
        _listener({ImpressionRecorded});
        _listener({Paid, Payment{0, "USD"}});
    }

private:
    HouseAds& _ads;
    std::string _adUnitId;
    // Does nothing until SetListener is called, so Show can call it without a check.
    std::function<void(Event)> _listener = [](const Event&) {};
    bool _isSpent = false;
};

} // namespace

void HouseAppOpen::Initialize(std::function<void()> done) {
    _ads.Prepare();
    done();
}

void HouseAppOpen::SetAppStateListener(std::function<void(bool)> listener) {
    _appStateListener = std::move(listener);
    // An empty listener ends the reports; a watcher already in the scene stays and keeps silent.
    if (!_appStateListener)
        return;
    _appStateListener(/*isForeground=*/true);
    // One watcher serves every later listener, because it reads the member at each pause. It holds
    // `this`, which must live as long as the watcher can be called.
    if (std::exchange(_isWatching, true))
        return;
    Scene::Root().AddChild("PauseWatcher").Add<PauseWatcher>([this](bool paused) {
        if (_appStateListener && !_ads.IsFullScreenShowing())
            _appStateListener(!paused);
    });
}

void HouseAppOpen::Load(const std::string& adUnitId, LoadCallback done) {
    _ads.Load([this, adUnitId, done = std::move(done)](bool filled) {
        if (filled)
            done(std::make_shared<HouseAppOpenAd>(_ads, adUnitId), {});
        else
            done({}, HouseAds::NoFill());
    });
}

} // namespace Platform
