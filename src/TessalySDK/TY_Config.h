/*
 * Collects the strings by which the service layer is known outside its own code: remote variables,
 * event names and preference keys. The values are the contract, not the constants' names. Changing
 * a remote key loses the match with the server, and changing a preference key leaves behind what a
 * device has already stored.
 */
#pragma once

#include <string_view>

// The service layer's version, and the names that it shares with the outside services.
namespace TessalySDK::TY_Config {

constexpr std::string_view VERSION_NAME = "1.1.10";
// Not derived from VERSION_NAME, so a new version means changing both.
constexpr int VERSION_CODE = 10;
constexpr std::string_view EXTERNAL_DEPENDENCY_VERSION = "1.2.179";
constexpr std::string_view RELEASE_DATE = "17:00 14/08/2024 GMT+7";
constexpr std::string_view BUILD_EMP = "Platform_Pruv";
constexpr std::string_view TY_MEDIATION_INTERGRATED = "TY_MEDIATION_INTERGRATED";
constexpr std::string_view TY_MEDIATION_APS_INTERGRATED = "TY_MEDIATION_APS_INTERGRATED";

// Remote variables
constexpr std::string_view FIREBASE_ADS_INTER_TIME = "ads_interval";
constexpr std::string_view FIREBASE_RESUME_ADS = "resume_ads";
constexpr std::string_view FIREBASE_RATING_POPUP = "rating_popup";
constexpr std::string_view FIREBASE_RATING_LOCATION = "rating_location";
constexpr std::string_view SHOW_ADS = "hien_qc";

// Analytics events
constexpr std::string_view FIREBASE_START_LEVEL = "start_level_";
constexpr std::string_view FIREBASE_WIN_LEVEL = "win_level_";
constexpr std::string_view AD_IMPRESSION = "ad_impression";

// Attribution events
constexpr std::string_view AF_INTER_ELIGIBLE = "af_inters_ad_eligible";
constexpr std::string_view AF_INTER_API_CALLED = "af_inters_api_called";
// An event name; AF_INTER_DISPLAYED_TIMES below is the preference that holds a count.
constexpr std::string_view AF_INTER_DISPLAYED = "af_inters_displayed";
constexpr std::string_view AF_REWARD_ELIGIBLE = "af_rewarded_ad_eligible";
constexpr std::string_view AF_REWARD_API_CALLED = "af_rewarded_api_called";
// Has an `_ad_` that the interstitial's counterpart lacks, so neither name can be built from the
// other.
constexpr std::string_view AF_REWARD_DISPLAYED = "af_rewarded_ad_displayed";
constexpr std::string_view AF_COMPLETE_LEVEL = "completed_level_x";

// Preferences
constexpr std::string_view AF_INTER_DISPLAYED_TIMES = "af_inters_displayed_times";
// Stored as 1 or 0; TY_Data reads a missing entry as enabled.
constexpr std::string_view MEDIATION_ENABLE_AD = "mediation_enable_ad";

} // namespace TessalySDK::TY_Config
