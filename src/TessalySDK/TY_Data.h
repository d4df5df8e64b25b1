#pragma once

#include <optional>
#include <string>
#include <string_view>

// The remote values, as last applied, and the service layer's own preferences. A key that the table of remote
// variables lacks gives a warning and 0, false or nothing. Read a value where it is used: a fetch may change it.
namespace TessalySDK::TY_Data {

int GetIntData(std::string_view key);
bool GetBoolData(std::string_view key);
std::optional<std::string> GetStringData(std::string_view key);

// How many interstitials this device has displayed.
int AFInterDisplayedTime();
void SetAFInterDisplayedTime(int count);
// Whether the mediated formats start at all.
bool MediationEnableAd();
void SetMediationEnableAd(bool enabled);

} // namespace TessalySDK::TY_Data
