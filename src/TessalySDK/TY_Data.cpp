/*
 * Answers questions about remote variables from two places: the table row supplies the default,
 * and the preference of the same key supplies the value. The service layer's own preferences skip
 * the table. Flags are kept as the integers 1 and 0.
 */
#include "TessalySDK/TY_Data.h"

#include "Engine/Preferences.h"
#include "TessalySDK/Manager/FirebaseManager.h"
#include "TessalySDK/TY_Config.h"
#include "TessalySDK/TY_RemoteConfig.h"
#include "TessalySDK/TY_Utils.h"

namespace TessalySDK::TY_Data {

using namespace Engine;

namespace {

// Null when the key has no row, and also when the manager is gone; the warning is the same for
// both.
const RemoteConfigData* FindRow(std::string_view key) {
    const Ref<FirebaseManager> manager = FirebaseManager::Instance();
    const RemoteConfigData* row = manager ? manager->GetRemoteConfigData(key) : nullptr;
    if (!row)
        TY_Utils::Warning("Fetching Remote Config Data Key {} not found!", key);
    return row;
}

// A stored integer other than 1 reads as false.
bool GetFlag(std::string_view key, bool fallback) {
    return TY_Utils::IntToBool(Preferences::GetInt(key, TY_Utils::BoolToInt(fallback)));
}

} // namespace

int GetIntData(std::string_view key) {
    const RemoteConfigData* row = FindRow(key);
    if (!row)
        return 0;
    // A default such as "2.5" gives a warning and counts as 0, but only as the fallback for the
    // preference.
    const std::optional<int> fallback = TY_Utils::ParseInt(row->defaultValue);
    if (!fallback)
        TY_Utils::Warning("Remote Config default of {} is not an integer: {}", key, row->defaultValue);
    return Preferences::GetInt(key, fallback.value_or(0));
}

bool GetBoolData(std::string_view key) {
    const RemoteConfigData* row = FindRow(key);
    // Without a row the stored preference is not even read.
    return row && GetFlag(key, TY_Utils::StringToBool(row->defaultValue));
}

std::optional<std::string> GetStringData(std::string_view key) {
    const RemoteConfigData* row = FindRow(key);
    if (!row)
        return {};
    // An empty string is a real answer here; only an unknown key gives nothing.
    return Preferences::GetString(key, row->defaultValue);
}

int AFInterDisplayedTime() {
    return Preferences::GetInt(TY_Config::AF_INTER_DISPLAYED_TIMES);
}

void SetAFInterDisplayedTime(int count) {
    Preferences::SetInt(TY_Config::AF_INTER_DISPLAYED_TIMES, count);
}

bool MediationEnableAd() {
    return GetFlag(TY_Config::MEDIATION_ENABLE_AD, true);
}

void SetMediationEnableAd(bool enabled) {
    Preferences::SetInt(TY_Config::MEDIATION_ENABLE_AD, TY_Utils::BoolToInt(enabled));
}

} // namespace TessalySDK::TY_Data
