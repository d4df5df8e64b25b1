#pragma once

#include "Engine/Scene/Signal.h"
#include "TessalySDK/Providers/AnalyticsProvider.h"
#include "TessalySDK/Providers/RemoteConfigProvider.h"
#include "TessalySDK/TY_Singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace TessalySDK {

class TY_RemoteConfig;
struct RemoteConfigData;

// Starts the analytics service, fetches the remote configuration and keeps its values in the preferences.
class FirebaseManager : public TY_Singleton<FirebaseManager> {
public:
    static inline Engine::PerRun<Engine::Signal<>> OnFirebaseInitSuccess;
    // With true when remote values were applied, with false for the local defaults.
    static inline Engine::PerRun<Engine::Signal<bool>> OnRemoteConfigFetched;

    // Whether the first fetch has ended, one way or the other.
    static bool IsReady() { return *s_isReady; }

    void InitializeFirebase();
    void FetchRemoteData() { FetchDataAsync(); }
    void FetchDataAsync();

    // The first row of that name; null too while the table is not loaded.
    const RemoteConfigData* GetRemoteConfigData(std::string_view key) const;
    // Sends an event without parameters, or holds it back until the service is ready.
    void LogEvent(std::string log);

private:
    void OnDependenciesChecked(const AnalyticsProvider::Dependencies& dependencies);
    void InitFirebase();
    void SendQueuedEvents();
    void OnFetched(RemoteConfigProvider::FetchStatus status);
    void OnActivated();
    void FinishFetch(bool isRemote);
    void ApplyRemoteConfig() const;
    void ApplyLocalDefaultConfig() const;

    static inline Engine::PerRun<bool> s_isReady;

    std::vector<std::string> _listTempEventFirebase;
    const TY_RemoteConfig* _remoteConfigData = nullptr;
};

} // namespace TessalySDK
