/*
 * Joins a save file's name onto the device's data folder.
 */
#include "Game/Utils/Data/DataPath.h"

#include "Engine/App.h"

std::filesystem::path Vexo::Data::DataPath::GetPath(std::string_view fileName) {
    return Engine::App::GetDevice().files.DataFolder() / fileName;
}
