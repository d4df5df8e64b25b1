#pragma once

#include <map>
#include <string>
#include <string_view>

namespace TessalySDK {

using EventValues = std::map<std::string, std::string>;

struct AdRevenue {
    enum class Channel { Mediation, AppOpen };

    std::string network;
    Channel channel;
    double amount = 0;
    std::string currency;
    EventValues values;
};

// The service that is told what a player has done and earned since the install.
class AttributionProvider {
public:
    virtual ~AttributionProvider() = default;

    virtual void SetHost(std::string_view prefix, std::string_view name) = 0;
    virtual void SendEvent(std::string_view name, const EventValues& values) = 0;

    virtual void StartAdRevenue() = 0;
    virtual void SetAdRevenueDebug(bool isDebug) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

} // namespace TessalySDK
