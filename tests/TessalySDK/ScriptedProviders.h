/*
 * Stands in for the analytics, remote config, consent, mediation, app open and attribution
 * providers, so a test can play their part in memory. Many calls are recorded in public fields,
 * and answers are built from other public fields that the test sets beforehand. Callbacks go
 * through Answer, which runs them on a new thread but waits for them to end. Ads need a further
 * step from the test: Mediation::Raise sends their events, and AppOpen::Fill or Fail ends a
 * pending load.
 */
#pragma once

#include "TessalySDK/Providers/Providers.h"

#include <thread>
#include <utility>

// Providers that record what they are asked and answer as a test tells them, always from another thread.
namespace Scripted {

using namespace TessalySDK;

// The join keeps the reference captures valid for the thread's whole life and means the callback
// has finished when Answer returns. A caller must not hold a lock that the callback needs, or both
// wait forever. An empty std::function throws on the new thread, which ends the process.
template <class Callback, class... Args> void Answer(const Callback& callback, Args... args) {
    std::jthread([&] { callback(args...); }).join();
}

struct Analytics : AnalyticsProvider {
    bool available = true;
    std::vector<std::string> names;
    EventParameters lastParameters;

    void CheckDependencies(std::function<void(Dependencies)> done) override {
        Answer(done, Dependencies{available, "NeedsUpdate"});
    }
    void SetSessionTimeout(std::chrono::minutes) override {}
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override {
        names.emplace_back(name);
        // The span is only a view of the caller's memory, so the parameters are copied. They
        // replace those of the event before, while names keeps growing.
        lastParameters.assign(parameters.begin(), parameters.end());
    }
};

struct RemoteConfig : RemoteConfigProvider {
    // Without any, a fetch fails.
    std::optional<std::map<std::string, Value>> server;

    void SetDefaults(std::map<std::string, Value>) override {}
    void Fetch(std::chrono::seconds, std::function<void(FetchStatus)> done) override {
        Answer(done, server ? FetchStatus::Success : FetchStatus::Failure);
    }
    void Activate(std::function<void()> done) override { Answer(done); }
    // Throws std::bad_optional_access while server is unset. A name the server lacks is added with
    // a default Value, so asking can change the map.
    Value GetValue(const std::string& name) override { return server.value()[name]; }
};

struct Consent : ConsentProvider {
    std::optional<std::string> updateError;
    std::optional<std::string> formError;
    bool allowsAds = true;

    void Update(const ConsentRequest&, Callback done) override { Answer(done, updateError); }
    void ShowFormIfRequired(Callback done) override { Answer(done, formError); }
    bool CanRequestAds() override { return allowsAds; }
};

struct Mediation : MediationProvider {
    std::optional<bool> hasConsent;
    std::map<std::string, std::string> parameters;
    std::map<AdFormat, std::vector<std::string>> loads;
    std::set<std::string> ready;
    std::set<std::string> showing;
    std::vector<std::string> views;
    std::multimap<AdFormat, Listener> listeners;

    // Updates the sets before the listeners hear, so one that calls IsReady sees the new state.
    // For "i1", Loaded puts it in ready, Show moves it to showing, and Hidden takes it out again,
    // leaving it in neither set until the next Loaded.
    void Raise(AdFormat format, AdEvent::Kind kind, const AdInfo& ad) {
        if (kind == AdEvent::Kind::Loaded)
            ready.insert(ad.adUnitId);
        if (kind == AdEvent::Kind::Hidden || kind == AdEvent::Kind::DisplayFailed)
            showing.erase(ad.adUnitId);
        for (const auto& [heard, listener] : listeners)
            if (heard == format)
                Answer(listener, AdEvent{kind, ad});
    }

    void SetHasUserConsent(bool consent) override { hasConsent = consent; }
    void SetDoNotSell(bool) override {}
    void SetUserId(std::string_view) override {}
    void SetExtraParameter(std::string_view key, std::string_view value) override {
        parameters[std::string(key)] = value;
    }
    void Initialize(const std::set<std::string>&, std::function<void()> done) override { Answer(done); }
    void ShowDebugger() override {}
    void Subscribe(AdFormat format, Listener listener) override { listeners.emplace(format, listener); }
    void SetUnitParameter(AdFormat, const std::string&, std::string_view, std::string_view) override {}
    // Only records the request; the unit becomes ready when the test raises Loaded.
    void Load(AdFormat format, const std::string& id) override { loads[format].push_back(id); }
    bool IsReady(AdFormat, const std::string& id) override { return ready.contains(id); }
    void Show(AdFormat, const std::string& id) override {
        ready.erase(id);
        showing.insert(id);
    }
    void CreateBanner(const std::string& id, AdScreenPosition, bool) override { views.push_back(id); }
    void CreateMrec(const std::string& id, AdScreenPosition) override { views.push_back(id); }
    void SetBannerBackground(const std::string&, Engine::Color) override {}
    void Hide(AdFormat, const std::string& id) override { showing.erase(id); }
};

struct OpenAd : AppOpenAd {
    std::function<void(Event)> listener;
    bool wasShown = false;

    void SetListener(std::function<void(Event)> newListener) override { listener = newListener; }
    bool CanShowAd() override { return !wasShown; }
    void Show() override {
        wasShown = true;
        // Needs SetListener first. Only Opened is sent here; a test sends later events through
        // listener itself.
        Answer(listener, Event{Event::Kind::Opened});
    }
    std::string DescribeResponse() override { return "scripted"; }
    Source LoadedSource() override { return {"Source", {}}; }
};

struct AppOpen : AppOpenProvider {
    std::function<void(bool)> appState;
    std::vector<std::string> loads;
    LoadCallback pending;

    std::shared_ptr<OpenAd> Fill() {
        auto ad = std::make_shared<OpenAd>();
        // The exchange empties pending before the callback runs, so a Load made inside the
        // callback can store its own without losing it afterwards. A Load must have come first, as
        // pending is otherwise empty.
        Answer(std::exchange(pending, {}), ad, std::nullopt);
        return ad;
    }
    void Fail() { Answer(std::exchange(pending, {}), nullptr, AdError{3, "net", "no fill"}); }

    void Initialize(std::function<void()> done) override { Answer(done); }
    void SetAppStateListener(std::function<void(bool)> listener) override { appState = listener; }
    void Load(const std::string& id, LoadCallback done) override {
        loads.push_back(id);
        pending = done;
    }
};

struct Attribution : AttributionProvider {
    std::vector<std::string> names;
    EventValues lastValues;
    std::vector<AdRevenue> revenues;

    void SetHost(std::string_view, std::string_view) override {}
    void SendEvent(std::string_view name, const EventValues& values) override {
        names.emplace_back(name);
        lastValues = values;
    }
    void StartAdRevenue() override {}
    void SetAdRevenueDebug(bool) override {}
    void LogAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }
};

struct Services {
    Analytics analytics;
    RemoteConfig remoteConfig;
    Consent consent;
    Mediation mediation;
    AppOpen appOpen;
    Attribution attribution;
};

} // namespace Scripted
