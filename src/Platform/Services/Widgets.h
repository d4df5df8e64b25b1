#pragma once

#include "Engine/Engine.h"

#include <string>
#include <string_view>

// The few pieces that the house ads and the consent form are laid out with, in canvas units from the parent's
// middle. They lie over the game, and borrow only its pictures.
namespace Platform::Widgets {

constexpr Engine::Color PLUM = Engine::Color::Hex(0x3a2140);
constexpr Engine::Color DEEP_SEA = Engine::Color::Hex(0x0b1740);

// What lies over the game, lowest first.
enum class Level { PlacedAd, Form, FullScreenAd };

void MakeCanvas(Engine::Object& root, Level level);
// Fills the parent and lets no touch through.
void Backdrop(Engine::Object& parent, Engine::Color color);

Engine::Image& Picture(Engine::Object& parent, std::string name, Engine::Sprite sprite, Engine::Vec2 at,
                       Engine::Vec2 size);
Engine::Image& Picture(Engine::Object& parent, std::string name, std::string_view key, Engine::Vec2 at,
                       Engine::Vec2 size);
// White with an outline.
Engine::Label& Title(Engine::Object& parent, std::string name, std::string_view text, Engine::Vec2 at, Engine::Vec2 box,
                     float size);
// Plum, for cream.
Engine::Label& Text(Engine::Object& parent, std::string name, std::string_view text, Engine::Vec2 at, Engine::Vec2 box,
                    float size);
// A wooden frame with a ribbon on its top edge.
Engine::Object& Panel(Engine::Object& parent, std::string_view title, Engine::Vec2 at, Engine::Vec2 size);

} // namespace Platform::Widgets
