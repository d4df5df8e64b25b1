#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace TessalySDK {

struct RemoteConfigData {
    enum class DATA_TYPE { NUMBER, BOOLEAN, STRING };

    // The remote key, and the preference that holds its value.
    std::string variableName;
    DATA_TYPE type = DATA_TYPE::NUMBER;
    std::string defaultValue;
};

// The designers' table of the remote variables that the game knows, with their local defaults.
class TY_RemoteConfig {
public:
    static constexpr const char* ASSET_KEY = "RemoteConfig/RemoteConfigData";

    explicit TY_RemoteConfig(std::vector<RemoteConfigData> data) : _data(std::move(data)) {}

    // Enters the content's table in the catalogue, if there is one.
    static void LoadContent();

    std::span<const RemoteConfigData> Data() const { return _data; }

private:
    std::vector<RemoteConfigData> _data;
};

} // namespace TessalySDK
