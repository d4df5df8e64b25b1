#pragma once

#include "Engine/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// Takes the log's lines for as long as it lives.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // How many lines, of any level, hold that text.
    int Count(std::string_view text) const;
    std::vector<std::string> Lines() const;
    // The error lines since the last call.
    std::vector<std::string> TakeErrors();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    Engine::Log::Sink _previous;
};
