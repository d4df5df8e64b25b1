/*
 * Gives the attribution service its host on creation and starts its ad revenue reporting on the
 * first frame, while the static methods pass events to attribution directly or to analytics
 * through FirebaseManager.
 */
#include "TessalySDK/Manager/SDKManager.h"

#include "TessalySDK/Manager/FirebaseManager.h"
#include "TessalySDK/Providers/Providers.h"
#include "TessalySDK/TY_Utils.h"

#include <fmt/ranges.h>

namespace TessalySDK {

void SDKManager::OnCreate() {
    GetProviders().attribution.SetHost("", attributionHost);
}

void SDKManager::OnFirstFrame() {
    GetProviders().attribution.StartAdRevenue();
    GetProviders().attribution.SetAdRevenueDebug(true);
    TY_Utils::Info("Ad revenue reporting started");
}

void SDKManager::PushAFEvent(std::string_view eventName) {
    GetProviders().attribution.SendEvent(eventName, {});
    TY_Utils::Info("af_sendEvent {}", eventName);
}

void SDKManager::PushAFEvent(std::string_view eventName, const EventValues& eventValue) {
    GetProviders().attribution.SendEvent(eventName, eventValue);
    TY_Utils::Info("af_sendEvent {}, {}", eventName, eventValue);
}

// Without a FirebaseManager the event is dropped; with one that is not ready yet, it waits in that
// manager's queue.
void SDKManager::AddTrackingEvent(std::string log) {
    if (const Engine::Ref<FirebaseManager> analytics = FirebaseManager::Instance())
        analytics->LogEvent(std::move(log));
}

} // namespace TessalySDK
