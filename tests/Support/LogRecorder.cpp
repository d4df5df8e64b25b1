/*
 * Puts itself in as the log's sink, keeps each line and copies errors to a second list, all under
 * a mutex. The earlier sink returns when the recorder ends.
 */
#include "Support/LogRecorder.h"

#include <algorithm>
#include <utility>

LogRecorder::LogRecorder() {
    _previous = Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(line);
        if (level == Engine::Log::Level::Error)
            _errors.emplace_back(line);
    });
}

LogRecorder::~LogRecorder() {
    Engine::Log::SetSink(std::move(_previous));
}

int LogRecorder::Count(std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(
        _lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> LogRecorder::Lines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
}

std::vector<std::string> LogRecorder::TakeErrors() {
    const std::scoped_lock lock(_mutex);
    // Empties the error list alone, so Count and Lines still see the lines taken.
    return std::exchange(_errors, {});
}
