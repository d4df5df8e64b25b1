#pragma once

#include <filesystem>

// The content in the source tree.
std::filesystem::path ShippedContentFolder();
// Where this build's programs are.
std::filesystem::path ProgramFolder();
