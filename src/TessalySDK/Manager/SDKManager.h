#pragma once

#include "TessalySDK/Providers/AttributionProvider.h"
#include "TessalySDK/TY_Singleton.h"

#include <string>
#include <string_view>

namespace TessalySDK {

// Sets the attribution service up, and sends named events to it and to analytics.
class SDKManager : public TY_Singleton<SDKManager> {
public:
    std::string attributionHost;

    static void PushAFEvent(std::string_view eventName);
    static void PushAFEvent(std::string_view eventName, const EventValues& eventValue);
    static void AddTrackingEvent(std::string log);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

} // namespace TessalySDK
