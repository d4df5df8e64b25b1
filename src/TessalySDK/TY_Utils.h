/*
 * Gives the service layer its logging and conversion helpers. Info, Warning and Error format their
 * arguments and pass the finished text to Log, which adds the prefix and writes it. The parsers
 * return nothing for bad input, while StringToBool settles for false.
 */
#pragma once

#include "Engine/Log.h"
#include "Engine/Routines/Routine.h"

#include <functional>
#include <optional>
#include <string_view>

// The service layer's log line and its small conversions.
namespace TessalySDK::TY_Utils {

void Log(std::string_view message, Engine::Log::Level type);

// Log receives the finished text as an argument, not as a format, so braces inside a value do no
// harm.
template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...), Engine::Log::Level::Info);
}

template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...), Engine::Log::Level::Warning);
}

template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...), Engine::Log::Level::Error);
}

Engine::Routine DelayCallBackByRealTime(std::function<void()> callback, float time);

constexpr bool IntToBool(int input) {
    // Not the usual conversion: 2 and -1 are false as well.
    return input == 1;
}
constexpr int BoolToInt(bool input) {
    return input ? 1 : 0;
}
bool StringToBool(std::string_view input);

// "true" or "false", in any letter case.
std::optional<bool> ParseBool(std::string_view input);
std::optional<int> ParseInt(std::string_view input);

} // namespace TessalySDK::TY_Utils
