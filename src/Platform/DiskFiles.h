#pragma once

#include "Engine/Device.h"

#include <mutex>

namespace Platform {

// The player's files, in a data folder that this copy of the game has to itself.
class DiskFiles final : public Engine::FileStore {
public:
    // Makes the folder if need be. Throws FatalError when it cannot be written to, or another copy is using it.
    explicit DiskFiles(const std::filesystem::path& folder);

    std::filesystem::path DataFolder() const override { return _folder; }
    std::optional<std::string> Read(const std::filesystem::path& path) override;
    void Replace(const std::filesystem::path& path, std::string_view bytes) override;
    bool Remove(const std::filesystem::path& path) override;

private:
    // An open file. Its failures throw std::system_error.
    class File {
    public:
        File(std::filesystem::path path, int flags);
        ~File();
        File(const File&) = delete;
        File& operator=(const File&) = delete;

        std::string ReadAll() const;
        void Write(std::string_view bytes) const;
        void Sync() const;
        // False when somebody else holds the lock. It goes with the process, however that ends.
        bool TryLock() const;

    private:
        [[noreturn]] void Fail() const;

        std::filesystem::path _path;
        int _descriptor;
    };

    std::filesystem::path _folder;
    std::optional<File> _lockFile;
    std::mutex _replacing;
};

} // namespace Platform
