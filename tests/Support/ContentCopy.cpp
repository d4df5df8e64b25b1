/*
 * Mirrors the shipped content as real folders full of symbolic links, and swaps a link for a real
 * file when a test writes to it.
 */
#include "Support/ContentCopy.h"

#include "Support/BuildFolders.h"

#include <fmt/format.h>

#include <stdexcept>

namespace fs = std::filesystem;

ContentCopy::ContentCopy() {
    // A folder is visited before its contents, so it exists before links go in.
    for (const auto& entry : fs::recursive_directory_iterator(ShippedContentFolder())) {
        const fs::path target = _folder.Path() / fs::relative(entry.path(), ShippedContentFolder());
        if (entry.is_directory())
            fs::create_directories(target);
        else
            fs::create_symlink(entry.path(), target);
    }
}

void ContentCopy::Write(const fs::path& file, std::string_view bytes) const {
    // Writing through the link would change the shipped file itself.
    fs::remove(_folder.Path() / file);
    _folder.Write(file, bytes);
}

void ContentCopy::Replace(const fs::path& file, std::string_view text, std::string_view replacement) const {
    std::string contents = Read(file);
    const std::size_t at = contents.find(text);
    if (at == std::string::npos)
        throw std::invalid_argument(fmt::format("{} holds no {}", file.string(), text));
    Write(file, contents.replace(at, text.size(), replacement));
}
