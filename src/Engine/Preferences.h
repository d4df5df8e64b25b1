#pragma once

#include <string>
#include <string_view>

// Small values that outlive the run, by key. They are written on Save, on pause and on quit.
// An entry that is missing or of the other type reads as the fallback.
namespace Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

// Writes what has changed. A failure is logged, and the next call tries again.
void Save();

} // namespace Engine::Preferences
