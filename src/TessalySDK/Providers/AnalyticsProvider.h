#pragma once

#include <fmt/core.h>

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace TessalySDK {

struct EventParameter {
    using Value = std::variant<int, double, std::string>;

    std::string name;
    Value value;

    std::string Text() const {
        return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    }
    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

// The service that collects the events of play.
class AnalyticsProvider {
public:
    struct Dependencies {
        bool available = false;
        std::string status;
    };

    virtual ~AnalyticsProvider() = default;

    // Finds out whether the service can run here, mending what it can.
    virtual void CheckDependencies(std::function<void(Dependencies)> done) = 0;
    virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
    // May be called before the check.
    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;
};

} // namespace TessalySDK
