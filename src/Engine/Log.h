#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The developer log. Any thread may write to it. Lines may carry <color=...> and <b> tags.
namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view line)>;

// Sends the lines to `sink`, one at a time, and returns the sink it replaces. An empty sink drops them.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine::Log
