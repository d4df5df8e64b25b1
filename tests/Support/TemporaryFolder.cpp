/*
 * Makes a uniquely named folder in the system's temporary directory, reads and writes files
 * relative to it, and deletes it at the end.
 */
#include "Support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "pearl-galley-XXXXXX";
    // mkdtemp fills in the X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ignored;
    remove_all(_path, ignored);
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const {
    std::ifstream stream(_path / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
    create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << bytes;
}
