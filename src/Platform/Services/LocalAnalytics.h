#pragma once

#include "Platform/Services/EventFile.h"
#include "TessalySDK/Providers/AnalyticsProvider.h"

namespace Platform {

// Analytics that never leave the machine: the events go to a file in the data folder.
class LocalAnalytics : public TessalySDK::AnalyticsProvider {
public:
    explicit LocalAnalytics(const std::filesystem::path& dataFolder) : _file(dataFolder / "analytics.jsonl") {}

    void CheckDependencies(std::function<void(Dependencies)> done) override { done({.available = true}); }
    void SetSessionTimeout(std::chrono::minutes /*timeout*/) override {}
    void LogEvent(std::string_view name, std::span<const TessalySDK::EventParameter> parameters) override;

private:
    EventFile _file;
};

} // namespace Platform
