#pragma once

#include "Engine/Log.h"

#include <string>
#include <string_view>

// The log's sink on a desktop: standard error.
namespace Platform {

void WriteToConsole(Engine::Log::Level level, std::string_view line);

// The line with its colour and bold tags turned into a terminal's codes, or else dropped.
std::string RenderLogTags(std::string_view line, bool forTerminal);

} // namespace Platform
