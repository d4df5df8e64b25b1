/*
 * Builds the basic pieces of the overlay screens: canvas, backdrop, picture, text and framed
 * panel. Each helper adds a named child to the given parent and places it from the parent's
 * middle. The larger ones are made of the smaller, so a change to Picture or Text reaches panels
 * and titles too.
 */
#include "Platform/Services/Widgets.h"

namespace Platform::Widgets {

using namespace Engine;

void MakeCanvas(Object& root, Level level) {
    // The level's value goes to the canvas as a number, so the order of the enum matters: PlacedAd
    // is 0, Form 1, FullScreenAd 2.
    root.Add<ScreenCanvas>(static_cast<int>(level)).layer = SortingLayer::System;
}

void Backdrop(Object& parent, Color color) {
    auto& backdrop = parent.AddChild("backdrop").Stretch().Add<Image>();
    backdrop.color = color;
    backdrop.catchesTouches = true;
}

Image& Picture(Object& parent, std::string name, Sprite sprite, Vec2 at, Vec2 size) {
    return parent.AddChild(std::move(name)).Place(Anchor::CENTER, at, size).Add<Image>(sprite);
}

Image& Picture(Object& parent, std::string name, std::string_view key, Vec2 at, Vec2 size) {
    return Picture(parent, std::move(name), Sprite::Load(key), at, size);
}

Label& Text(Object& parent, std::string name, std::string_view text, Vec2 at, Vec2 box, float size) {
    const TextStyle style{.size = size, .color = PLUM};
    return parent.AddChild(std::move(name)).Place(Anchor::CENTER, at, box).Add<Label>(text, style);
}

Label& Title(Object& parent, std::string name, std::string_view text, Vec2 at, Vec2 box, float size) {
    Label& label = Text(parent, std::move(name), text, at, box, size);
    label.style.color = Color::White();
    label.style.outline = PLUM;
    return label;
}

Object& Panel(Object& parent, std::string_view title, Vec2 at, Vec2 size) {
    Object& panel = Picture(parent, "panel", "ui/panel", at, size).Host();
    const float width = size.x * 0.75f;
    // Half the height puts the ribbon's middle on the panel's top edge. A panel of 1140 by 680
    // gets a ribbon 855 wide at y 340, with a title box of 705.
    Object& ribbon = Picture(panel, "ribbon", "ui/ribbon", {0, size.y / 2}, {width, 120}).Host();
    Title(ribbon, "title", title, {0, 12}, {width - 150, 80}, 58);
    return panel;
}

} // namespace Platform::Widgets
