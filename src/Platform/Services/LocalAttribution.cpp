/*
 * Records attribution events and ad revenue as flat JSON objects in one file, where "event" tells
 * the two apart by the value "ad_revenue".
 */
#include "Platform/Services/LocalAttribution.h"

#include <nlohmann/json.hpp>

namespace Platform {

using namespace TessalySDK;

void LocalAttribution::SendEvent(std::string_view name, const EventValues& values) {
    Append({{"event", name}}, values);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
    Append({{"event", "ad_revenue"},
            {"network", revenue.network},
            {"channel", revenue.channel == AdRevenue::Channel::Mediation ? "mediation" : "app_open"},
            {"revenue", revenue.amount},
            {"currency", revenue.currency}},
           revenue.values);
}

void LocalAttribution::Append(nlohmann::ordered_json event, const EventValues& values) {
    // Unlike assignment, emplace leaves an existing key alone, so an extra value named "revenue"
    // cannot replace the amount.
    for (const auto& [key, value] : values)
        event.emplace(key, value);
    _file.Append(event);
}

} // namespace Platform
