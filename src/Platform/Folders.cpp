/*
 * Asks SDL for the program's folder and the user's, and turns a null answer into a FatalError.
 */
#include "Platform/Folders.h"

#include "Engine/Failure.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>

namespace Platform::Folders {
namespace {

// Takes ownership of a string that SDL allocated, and copies it into the returned path before
// SDL_free releases it.
std::filesystem::path Adopt(char* path, std::string_view what) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    if (!owned)
        throw Engine::FatalError(fmt::format("Cannot find {}: {}", what, SDL_GetError()));
    return owned.get();
}

} // namespace

std::filesystem::path Resources() {
    const std::filesystem::path program = Adopt(SDL_GetBasePath(), "the program's folder");
    return is_directory(program / "content") ? program : (program / PEARL_INSTALLED_RESOURCES).lexically_normal();
}

std::filesystem::path UserData() {
    return Adopt(SDL_GetPrefPath("", "pearl-galley"), "a data folder (name one with --data-dir)");
}

} // namespace Platform::Folders
