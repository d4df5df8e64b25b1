/*
 * Appends events to a file, one line of JSON each, and starts a new file when the next line would
 * pass the size limit.
 */
#include "Platform/Services/EventFile.h"

#include "Engine/Log.h"

#include <nlohmann/json.hpp>

namespace Platform {

EventFile::EventFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {}

void EventFile::Append(const nlohmann::ordered_json& event) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (!_file.is_open())
        Open();
    // With a limit of 100 and 90 bytes held, a line of 10 still fits and one of 11 starts afresh.
    // A line longer than the limit is written all the same.
    if (_size + line.size() > _maxBytes)
        StartAfresh();
    if (_file << line << std::flush) {
        _size += line.size();
        return;
    }
    // With the stream closed, the next event opens the file again, so writing resumes once the
    // cause is gone.
    _file = {};
    if (!std::exchange(_hasWarned, true))
        Engine::Log::Warning("Cannot write events to {}", _path.string());
}

void EventFile::Open() {
    _file = std::ofstream(_path, std::ios::app);
    std::error_code failure;
    // What the file already holds counts towards the limit.
    const std::uintmax_t size = std::filesystem::file_size(_path, failure);
    _size = failure ? 0 : size;
}

void EventFile::StartAfresh() {
    _file.close();
    // Should this fail, the file is emptied all the same.
    std::error_code ignored;
    std::filesystem::rename(_path, std::filesystem::path(_path).concat(".old"), ignored);
    _file = std::ofstream(_path, std::ios::trunc);
    _size = 0;
}

} // namespace Platform
