#pragma once

#include "Platform/Services/EventFile.h"
#include "TessalySDK/Providers/AttributionProvider.h"

namespace Platform {

// Attribution that never leaves the machine: the events and the ad revenue go to a file in the data folder.
class LocalAttribution : public TessalySDK::AttributionProvider {
public:
    explicit LocalAttribution(const std::filesystem::path& dataFolder) : _file(dataFolder / "attribution.jsonl") {}

    void SetHost(std::string_view /*prefix*/, std::string_view /*name*/) override {}
    void SendEvent(std::string_view name, const TessalySDK::EventValues& values) override;

    void StartAdRevenue() override {}
    void SetAdRevenueDebug(bool /*isDebug*/) override {}
    void LogAdRevenue(const TessalySDK::AdRevenue& revenue) override;

private:
    void Append(nlohmann::ordered_json event, const TessalySDK::EventValues& values);

    EventFile _file;
};

} // namespace Platform
