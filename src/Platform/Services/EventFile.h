#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace Platform {

// A file of events, one JSON object a line. When it is full it takes the place of "<name>.old" and starts afresh.
// Writing never waits for the disk, and a disk that fails costs the events and one warning.
class EventFile {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = std::uintmax_t{1} << 20U;

    explicit EventFile(std::filesystem::path path, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);

    void Append(const nlohmann::ordered_json& event);

private:
    void Open();
    void StartAfresh();

    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    std::uintmax_t _size = 0;
    std::ofstream _file;
    bool _hasWarned = false;
};

} // namespace Platform
