/*
 * Keeps the player's files in one folder, under a lock whose file stays open as long as the object
 * lives. Replace writes a temporary neighbour, syncs it and renames it over the target, so a
 * reader finds the old bytes or the new, not a mix. File wraps a descriptor, closes it on
 * destruction and turns errors into std::system_error.
 */
#include "Platform/DiskFiles.h"

#include "Engine/Failure.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace Platform {
namespace {

constexpr const char* LOCK_FILE = ".lock";
constexpr mode_t FILE_MODE = 0644;
constexpr std::size_t READ_SIZE = 16384;

} // namespace

// The path is made absolute so that a later change of working folder doesn't move it.
DiskFiles::DiskFiles(const std::filesystem::path& folder) : _folder(absolute(folder)) {
    try {
        create_directories(_folder);
        if (access(_folder.c_str(), W_OK) != 0)
            throw std::system_error(errno, std::generic_category());
        if (!_lockFile.emplace(_folder / LOCK_FILE, O_RDWR | O_CREAT).TryLock())
            throw Engine::FatalError(
                fmt::format("Another copy of the game is already running on the data folder {}", _folder.string()));
    } catch (const std::system_error& failure) {
        throw Engine::FatalError(
            fmt::format("Cannot write to the data folder {}: {}", _folder.string(), failure.code().message()));
    }
}

std::optional<std::string> DiskFiles::Read(const std::filesystem::path& path) {
    // A missing file gives nullopt, an empty one an empty string.
    if (!exists(_folder / path))
        return std::nullopt;
    return File(_folder / path, O_RDONLY).ReadAll();
}

void DiskFiles::Replace(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = _folder / path;
    const std::filesystem::path temporary = target.string() + ".tmp";
    // Calls for the same target share one temporary name, so two at once would write into the same
    // file.
    const std::scoped_lock lock(_replacing);
    try {
        const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        // Must precede the rename, or a power cut could leave the target's name on bytes that
        // never reached the disk.
        file.Sync();
        rename(temporary, target);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The new name survives a power cut only once the folder itself is on the disk.
    File(target.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

bool DiskFiles::Remove(const std::filesystem::path& path) {
    return remove(_folder / path);
}

// O_CLOEXEC keeps the descriptor, and the lock with it, from programs that this one starts. When
// opening fails the constructor throws, so the destructor doesn't run and nothing is closed.
DiskFiles::File::File(std::filesystem::path path, int flags)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, FILE_MODE)) {
    if (_descriptor < 0)
        Fail();
}

DiskFiles::File::~File() {
    close(_descriptor);
}

std::string DiskFiles::File::ReadAll() const {
    std::string bytes;
    std::array<char, READ_SIZE> buffer{};
    // Zero, the end of the file, ends the loop. A count of -1 enters it, and an interrupted read
    // is tried again.
    while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
        if (count > 0)
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail();
    }
    return bytes;
}

void DiskFiles::File::Write(std::string_view bytes) const {
    // The system may take fewer bytes than offered, so the remainder goes round again.
    while (!bytes.empty()) {
        if (const ssize_t count = write(_descriptor, bytes.data(), bytes.size()); count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail();
    }
}

void DiskFiles::File::Sync() const {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(_descriptor) != 0 && errno != EINVAL)
        Fail();
}

bool DiskFiles::File::TryLock() const {
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    // This one error means that another holder has the lock; others are real failures.
    if (errno != EWOULDBLOCK)
        Fail();
    return false;
}

void DiskFiles::File::Fail() const {
    // Saved first, since building the exception's arguments can change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), _path.string());
}

} // namespace Platform
