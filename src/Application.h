#pragma once

#include "Engine/Runtime.h"
#include "Platform/DiskFiles.h"
#include "Platform/Graphics/Window.h"
#include "Platform/Graphics/WindowGraphics.h"
#include "Platform/Http.h"
#include "Platform/Options.h"
#include "Platform/Services/LocalProviders.h"

#include <cstdint>

// What a launch takes from the program that runs it. All of it outlives the application.
struct Surroundings {
    Engine::Network& network;
    Platform::Http& http;
    Engine::WallClock& clock;
    Engine::AudioDevice* audio = nullptr;
    std::uint64_t seed = 0;
    bool headless = false;
};

// One launch of the game: the only place where the platform and the game meet. Its host runs the frames.
class Application {
public:
    // Loads the scene. Throws FatalError.
    Application(const Platform::Options& options, const Surroundings& surroundings);

    Engine::Runtime& Runtime() { return _runtime; }
    Platform::Window& Window() { return _window; }
    Platform::HouseAds& HouseAds() { return _providers.Ads(); }

private:
    std::filesystem::path _contentFolder;
    Platform::DiskFiles _files;
    Platform::Window _window;
    Platform::WindowGraphics _graphics;
    Platform::LocalProviders _providers;
    Engine::Runtime _runtime;
};
