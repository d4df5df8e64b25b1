#pragma once

#include "Support/TemporaryFolder.h"

#include <filesystem>
#include <string>
#include <string_view>

// A copy of the shipped content made of links to its files, so that a test can change a few of them cheaply.
class ContentCopy {
public:
    ContentCopy();

    const std::filesystem::path& Path() const { return _folder.Path(); }
    std::string Read(const std::filesystem::path& file) const { return _folder.Read(file); }
    // Puts a file of its own in the place of the link, if there is one.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;
    // Replaces the first occurrence of `text` in the file. Throws std::invalid_argument when there is none.
    void Replace(const std::filesystem::path& file, std::string_view text, std::string_view replacement) const;

private:
    TemporaryFolder _folder;
};
