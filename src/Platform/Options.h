#pragma once

#include "Engine/Failure.h"
#include "Engine/Math.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// What the command line sets. A folder or an address that it leaves out is empty.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    Engine::Vec2 screenSize{1920, 1080};
    std::string remoteConfigUrl;
    std::string probeUrl;
    bool developerButtons = false;
    bool noAds = false;
    bool noInternetCheck = false;
    bool simulateOffline = false;
};

// An option that a program takes beside the game's own. `read` throws std::invalid_argument for a wrong value.
struct ExtraOption {
    std::string name;
    std::string valueName;
    std::string description;
    std::function<void(const std::string&)> read;
};

class UsageError : public Engine::FatalError {
public:
    using FatalError::FatalError;
};

// The first argument is the program's name. Nothing once --help or --version has been answered. Throws UsageError.
std::optional<Options> ParseOptions(std::span<const char* const> arguments,
                                    const std::vector<ExtraOption>& extras = {});

} // namespace Platform
