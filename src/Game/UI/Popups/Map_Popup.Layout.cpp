/*
 * Builds the chart panel, with a label placed by a point stored in the sprite.
 */
#include "Game/UI/Popups/Map_Popup.h"

#include "Game/UI/Skin.h"

void Map_Popup::BuildLayout() {
    Object& panel = BuildPanel("Sea chart", {1160, 760});
    Image& chart = Skin::Picture(panel, "chart", "ui/map", {0, -8});
    // Scaled from sprite units to pixels, the measure of the label's offset.
    const Vec2 boat = chart.sprite.Point("boat") * Sprite::PIXELS_PER_UNIT;
    Skin::Text(chart, "here", "You are here", {boat.x + 10, boat.y - 58}, {200, 40}, Skin::LightText(30));
    _closeBtn = Skin::CloseButton(panel, "closeBtn");
}
