#pragma once

#include "Engine/Engine.h"

#include <string>

namespace Platform {

// An ad about the game itself, and its three shapes.
struct HouseAd {
    Engine::Sprite picture;
    std::string headline;
    std::string text;

    // Each sizes and fills `root`, and lets no touch through.
    void BuildBanner(Engine::Object& root) const;
    void BuildMrec(Engine::Object& root) const;
    // This one takes a root that fills the screen, and leaves its top right corner free.
    void BuildFullScreen(Engine::Object& root) const;
};

} // namespace Platform
