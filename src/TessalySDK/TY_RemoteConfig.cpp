/*
 * Reads the variable table from its JSON file and enters it in the asset catalogue under
 * ASSET_KEY.
 */
#include "TessalySDK/TY_RemoteConfig.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Assets/ContentValue.h"

#include <fmt/core.h>

namespace TessalySDK {

using namespace Engine;

void TY_RemoteConfig::LoadContent() {
    const std::string path = fmt::format("{}.json", ASSET_KEY);
    // Without the file the catalogue gets no entry at all, rather than an empty table.
    if (!std::filesystem::exists(Assets::PathOf(path)))
        return;
    std::vector<RemoteConfigData> rows;
    // The type names below stand in the order of DATA_TYPE's enumerators.
    for (const ContentValue& row : ContentValue::Load(path)["data"].Items())
        rows.push_back({row["variableName"].String(),
                        row["type"].OneOf<RemoteConfigData::DATA_TYPE>({"NUMBER", "BOOLEAN", "STRING"}),
                        row["defaultValue"].String()});
    Assets::Add(ASSET_KEY, TY_RemoteConfig(std::move(rows)));
}

} // namespace TessalySDK
