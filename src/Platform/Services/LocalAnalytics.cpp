/*
 * Writes each analytics event as one flat JSON object, its name first under "event" and its
 * parameters after it.
 */
#include "Platform/Services/LocalAnalytics.h"

#include <nlohmann/json.hpp>

namespace Platform {

void LocalAnalytics::LogEvent(std::string_view name, std::span<const TessalySDK::EventParameter> parameters) {
    nlohmann::ordered_json event{{"event", name}};
    // The visit stores each value in its own JSON type; a repeated name keeps the last value.
    for (const TessalySDK::EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { event[parameter.name] = value; }, parameter.value);
    _file.Append(event);
}

} // namespace Platform
