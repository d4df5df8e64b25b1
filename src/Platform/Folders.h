#pragma once

#include <filesystem>

// Where things are on this machine, whatever the working folder.
namespace Platform::Folders {

// Holds content/ and fonts/: the program's own folder in a build tree, share/pearl-galley once installed.
std::filesystem::path Resources();
// The user's own folder for the game's data. Throws FatalError.
std::filesystem::path UserData();

} // namespace Platform::Folders
