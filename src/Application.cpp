/*
 * Puts one launch together: it settles the content folder, builds the data files, window,
 * graphics, providers and runtime, then has the runtime load the game scene. Members are built in
 * the order the header declares them, and later ones take earlier ones, so that order must hold.
 */
#include "Application.h"

#include "Game/Scene/GameScene.h"
#include "Platform/Folders.h"

namespace {

using namespace Platform;

// An empty option falls back to the resources. The result is the first member built, so a missing
// folder throws before a window opens.
std::filesystem::path ContentFolderOf(const Options& options) {
    auto folder = options.contentFolder.empty() ? Folders::Resources() / "content" : options.contentFolder;
    if (!is_directory(folder))
        throw Engine::FatalError(fmt::format("There is no content folder at {}", folder.string()));
    return folder;
}

GameOptions GameOptionsOf(const Options& options) {
    GameOptions game{.developerMode = options.developerButtons,
                     .noAds = options.noAds,
                     .noInternetCheck = options.noInternetCheck,
                     .simulateOffline = options.simulateOffline};
    // An empty option leaves the default of GameOptions in place.
    if (!options.probeUrl.empty())
        game.probeUrl = options.probeUrl;
    return game;
}

} // namespace

// The runtime is declared last, so it is destroyed first, while the _files and _graphics given to
// it still exist.
Application::Application(const Options& options, const Surroundings& surroundings)
    : _contentFolder(ContentFolderOf(options)),
      _files(options.dataFolder.empty() ? Folders::UserData() : options.dataFolder),
      _window({.title = "Pearl Galley",
               .icon = _contentFolder / "art/ui/app_icon.svg",
               .screenSize = options.screenSize,
               .headless = surroundings.headless}),
      _graphics(_window, Folders::Resources() / WindowGraphics::TYPEFACE_FILE),
      _providers(_files.DataFolder(), surroundings.http, options.remoteConfigUrl),
      _runtime({.files = _files,
                .network = surroundings.network,
                .clock = surroundings.clock,
                .graphics = &_graphics,
                .audio = surroundings.audio},
               {.contentFolder = _contentFolder, .screen = {.size = options.screenSize}, .seed = surroundings.seed}) {
    _runtime.LoadScene([&](Object& root) { BuildGameScene(root, GameOptionsOf(options), _providers.All()); });
}
