/*
 * Brings the analytics service up in a chain of callbacks and copies the remote configuration into
 * the preferences, where the rest of the program reads it. InitializeFirebase loads the table of
 * known rows and checks the dependencies; if they are there, InitFirebase sends the waiting events
 * and starts a fetch. A successful fetch is activated and stored row by row, a failed one puts the
 * table's defaults in place. Both end in FinishFetch, which announces the result, sets the ready
 * flag and empties the event queue again.
 */
#include "TessalySDK/Manager/FirebaseManager.h"

#include "Engine/Engine.h"
#include "TessalySDK/Manager/SDKManager.h"
#include "TessalySDK/Providers/Providers.h"
#include "TessalySDK/TY_Data.h"
#include "TessalySDK/TY_RemoteConfig.h"
#include "TessalySDK/TY_Utils.h"

#include <fmt/chrono.h>

#include <array>
#include <limits>

namespace TessalySDK {

using namespace Engine;
using enum RemoteConfigData::DATA_TYPE;

namespace {

constexpr std::array SESSION_MINUTES{2, 5, 10, 15, 20, 30};

// One routine runs for each length, and they start together, so a session of 12 minutes sends
// session_2m, session_5m and session_10m.
Routine TrackSessionLength(int minutes) {
    co_await Seconds{static_cast<float>(minutes) * 60};
    SDKManager::AddTrackingEvent(fmt::format("session_{}m", minutes));
}

// Converting a double outside the range of int is undefined, so it is clamped first: 3e9 becomes
// 2147483647, and 2.9 is cut to 2. NaN would pass through the clamp unchanged, hence its own case.
int ClampToInt(double number) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

// The row's type, not the service, decides which form of the value is stored. Booleans go into the
// integer store beside the numbers.
void StoreRemoteValue(const RemoteConfigData& row) {
    const std::string& name = row.variableName;
    const RemoteConfigProvider::Value value = GetProviders().remoteConfig.GetValue(name);
    switch (row.type) {
    case STRING:
        Preferences::SetString(name, value.text);
        Log::Info("Remote Config updated: {} = {} (String)", name, TY_Data::GetStringData(name).value_or(""));
        break;
    case BOOLEAN:
        Preferences::SetInt(name, TY_Utils::BoolToInt(value.boolean));
        Log::Info("Remote Config updated: {} = {} (Boolean)", name, TY_Data::GetBoolData(name));
        break;
    case NUMBER:
        Preferences::SetInt(name, ClampToInt(value.number));
        Log::Info("Remote Config updated: {} = {} (Number)", name, TY_Data::GetIntData(name));
        break;
    }
}

// False when the default is not of the row's type.
bool StoreDefault(const RemoteConfigData& row) {
    if (row.type == STRING) {
        Preferences::SetString(row.variableName, row.defaultValue);
        return true;
    }
    const std::optional<int> value = row.type == NUMBER ? TY_Utils::ParseInt(row.defaultValue)
                                                        : std::optional<int>(TY_Utils::ParseBool(row.defaultValue));
    // A default that does not parse leaves the preference as it was.
    if (value)
        Preferences::SetInt(row.variableName, *value);
    return value.has_value();
}

} // namespace

void FirebaseManager::InitializeFirebase() {
    *s_isReady = false;
    _remoteConfigData = Assets::Load<TY_RemoteConfig>(TY_RemoteConfig::ASSET_KEY);
    if (_remoteConfigData)
        TY_Utils::Info("Remote Config setup success");
    else
        TY_Utils::Warning("Remote Config not set");
    GetProviders().analytics.CheckDependencies(
        MainThread::Marshal(*this, [this](const auto& dependencies) { OnDependenciesChecked(dependencies); }));
}

void FirebaseManager::OnDependenciesChecked(const AnalyticsProvider::Dependencies& dependencies) {
    // The chain ends here without the service: no fetch starts, and the ready flag stays false, so
    // LogEvent goes on queueing.
    if (!dependencies.available) {
        TY_Utils::Warning("Could not resolve all dependencies of the analytics service: {}", dependencies.status);
        return;
    }
    InitFirebase();
    for (const int minutes : SESSION_MINUTES)
        StartRoutine(TrackSessionLength(minutes));
    OnFirebaseInitSuccess->Raise();
}

void FirebaseManager::InitFirebase() {
    SendQueuedEvents();
    GetProviders().remoteConfig.SetDefaults({{"draw_theme", {"1", true, 1}}});
    GetProviders().analytics.SetSessionTimeout(std::chrono::minutes{30});
    FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
    Log::Info("Fetching Remote Config data...");
    GetProviders().remoteConfig.Fetch(std::chrono::seconds::zero(),
                                      MainThread::Marshal(*this, [this](auto status) { OnFetched(status); }));
}

void FirebaseManager::OnFetched(RemoteConfigProvider::FetchStatus status) {
    if (status == RemoteConfigProvider::FetchStatus::Success) {
        GetProviders().remoteConfig.Activate(MainThread::Marshal(*this, [this] { OnActivated(); }));
        return;
    }
    Log::Warning("Remote Config fetch failed (Failure), applying local defaults.");
    ApplyLocalDefaultConfig();
    FinishFetch(/*isRemote=*/false);
}

void FirebaseManager::OnActivated() {
    const Date today = Calendar::Today();
    // Today is midnight, so the difference prints as the time of day.
    Log::Info("Remote Config fetched successfully (last fetch time: {} {:%T}).", Calendar::Format(today),
              Calendar::Now() - today);
    ApplyRemoteConfig();
    FinishFetch(/*isRemote=*/true);
}

// The signal goes out before the flag is set. On the first fetch a listener therefore still finds
// IsReady false, and an event it logs is queued, then sent by the last line.
void FirebaseManager::FinishFetch(bool isRemote) {
    OnRemoteConfigFetched->Raise(isRemote);
    *s_isReady = true;
    SendQueuedEvents();
}

void FirebaseManager::ApplyRemoteConfig() const {
    if (!_remoteConfigData) {
        TY_Utils::Warning("Remote Config data not found. Using defaults.");
        ApplyLocalDefaultConfig();
        OnRemoteConfigFetched->Raise(false);
        return;
    }
    for (const RemoteConfigData& row : _remoteConfigData->Data())
        StoreRemoteValue(row);
}

// Also overwrites what an earlier fetch has stored, so a failed fetch puts the defaults back. A
// row with a bad default is logged and the others still apply.
void FirebaseManager::ApplyLocalDefaultConfig() const {
    if (!_remoteConfigData) {
        TY_Utils::Warning("No local RemoteConfigData found in Resources!");
        return;
    }
    for (const RemoteConfigData& row : _remoteConfigData->Data()) {
        if (StoreDefault(row))
            Log::Info("Applied local default: {} = {}", row.variableName, row.defaultValue);
        else
            Log::Error("[RemoteConfig] Failed to apply local default for {}: \"{}\" is not of its type",
                       row.variableName, row.defaultValue);
    }
}

const RemoteConfigData* FirebaseManager::GetRemoteConfigData(std::string_view key) const {
    if (_remoteConfigData)
        for (const RemoteConfigData& row : _remoteConfigData->Data())
            if (row.variableName == key)
                return &row;
    return nullptr;
}

void FirebaseManager::LogEvent(std::string log) {
    if (!IsReady()) {
        _listTempEventFirebase.push_back(std::move(log));
        return;
    }
    GetProviders().analytics.LogEvent(log, {});
    Log::Info("Analytics event: {}", log);
}

// Takes the whole list out before sending, so the second call, from FinishFetch, does not repeat
// what InitFirebase has sent. Events leave in the order they were logged.
void FirebaseManager::SendQueuedEvents() {
    for (const std::string& name : std::exchange(_listTempEventFirebase, {}))
        GetProviders().analytics.LogEvent(name, {});
}

} // namespace TessalySDK
