/*
 * Keeps the files in one map behind a mutex, so that reads, writes and removals from several
 * threads take turns.
 */
#include "Support/FakeDevice.h"

#include <stdexcept>

std::optional<std::string> MemoryFiles::Read(const std::filesystem::path& path) {
    const std::scoped_lock lock(_mutex);
    const auto file = _files.find(path);
    return file == _files.end() ? std::nullopt : std::optional(file->second);
}

void MemoryFiles::Replace(const std::filesystem::path& path, std::string_view bytes) {
    // Throws before the map is touched, so a failed write leaves the old contents in place.
    if (failWrites)
        throw std::runtime_error(path.string() + ": No space left on device");
    const std::scoped_lock lock(_mutex);
    _files[path] = bytes;
}

bool MemoryFiles::Remove(const std::filesystem::path& path) {
    const std::scoped_lock lock(_mutex);
    return _files.erase(path) > 0;
}
