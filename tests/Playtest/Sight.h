#pragma once

#include "Engine/Engine.h"

#include <string>
#include <string_view>
#include <vector>

// What the driver sees of the running game's scene. Positions are screen pixels from the top left.
namespace Sight {

// In hierarchy order, without the root.
std::vector<Engine::Object*> ActiveObjects();
// The active objects called by a name, which may follow any of their ancestors' names: "Upgrade_Popup/btnUpgrade".
std::vector<Engine::Object*> Matches(std::string_view name);

std::string PathOf(const Engine::Object& object);
// Bounds the object's rectangle, or else its sprites and its children's.
Engine::Rect BoxOf(const Engine::Object& object);

// Why a touch on the object's middle would not reach it; empty if it would.
std::string WhatStopsTouch(const Engine::Object& object);
// The same, and also why the button that it reaches would not click.
std::string WhatStopsTap(const Engine::Object& object);

} // namespace Sight
