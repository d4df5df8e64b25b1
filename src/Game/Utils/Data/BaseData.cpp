/*
 * Moves a record's version to the current one and logs the change, leaving its other fields alone.
 */
#include "Game/Utils/Data/BaseData.h"

#include "Engine/Log.h"

namespace Vexo::Data {

void BaseData::MigrateIfNeeded(std::string_view currentVersion) {
    if (_version == currentVersion)
        return;
    Engine::Log::Info("[Data] Migrating {} from {} → {}", TypeName(), _version, currentVersion);
    _version = currentVersion;
}

} // namespace Vexo::Data
