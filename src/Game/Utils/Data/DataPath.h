#pragma once

#include <filesystem>
#include <string_view>

// The names of the save files, and where they live.
namespace Vexo::Data::DataPath {

constexpr std::string_view PLAYER_DATA_FILE = "player.json";
constexpr std::string_view PLAYER_BACKUP_FILE = "player_backup.json";
// Reserved.
constexpr std::string_view DECOR_DATA_FILE = "decor.json";
constexpr std::string_view DECOR_BACKUP_FILE = "decor_backup.json";

constexpr std::string_view DATA_VERSION = "1.0.0";

std::filesystem::path GetPath(std::string_view fileName);

} // namespace Vexo::Data::DataPath
