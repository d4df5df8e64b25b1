#pragma once

#include "Game/Utils/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

// The look of the interface, and the builders that layouts are written with. Each adds a named child to `parent`.
// Lengths are canvas units, with y up; pictures are named by their keys.
namespace Skin {

constexpr Color PLUM = Color::Hex(0x3a2140);
constexpr Color CREAM = Color::Hex(0xfff3d6);
constexpr Color WOOD = Color::Hex(0xc98a4b);
constexpr Color GREEN = Color::Hex(0x63c74d);
constexpr Color ORANGE = Color::Hex(0xff9f3c);
constexpr Color RED = Color::Hex(0xef5b5b);
constexpr Color GOLD = Color::Hex(0xffd84d);
constexpr Color SKY = Color::Hex(0x9fe3f5);

constexpr float MIN_TOUCH_SIZE = 90;
// How far inside a panel's edge its content starts.
constexpr float PANEL_PADDING = 56;

// The banner ad lies at the top right, or at the top centre while cooking.
constexpr float BANNER_WIDTH = 640;
constexpr float BANNER_HEIGHT = 100;
// The MREC lies at the middle of the left edge. A centred panel no wider than this keeps clear of it.
constexpr float MREC_CLEARANCE = 380;
constexpr float MAX_WIDTH_BESIDE_MREC = 1920 - 2 * MREC_CLEARANCE;

// Where a thing's middle goes, measured from a point of its parent: {0, -40} or {-80, 80, Anchor::BOTTOM_RIGHT}.
struct Spot {
    float x = 0;
    float y = 0;
    Vec2 anchor = Anchor::CENTER;
};

// White with the outline, for text on pictures.
TextStyle LightText(float size, TextAlign align = TextAlign::Center);
// Plum, for text on cream.
TextStyle DarkText(float size, TextAlign align = TextAlign::Center);
// Plum, and wrapped.
TextStyle Paragraph(float size, TextAlign align = TextAlign::Center);

// An empty rectangle, and one that fills its parent.
Object& Group(Ref<Object> parent, std::string name, Spot spot = {}, Vec2 size = {});
Object& Layer(Ref<Object> parent, std::string name);

// Stretched or sliced to `size`; without one, at its own size.
Image& Picture(Ref<Object> parent, std::string name, std::string_view picture, Spot spot = {}, Vec2 size = {});
// Fitted inside `box`. An empty key leaves the picture to be set later.
Image& Icon(Ref<Object> parent, std::string name, std::string_view picture, Spot spot, Vec2 box);
Label& Text(Ref<Object> parent, std::string name, std::string_view text, Spot spot, Vec2 box, const TextStyle& style);

// A wooden frame around cream. Unless the title is empty, a ribbon on the top edge reaches 60 units into it.
Object& Panel(Ref<Object> parent, std::string name, std::string_view title, Spot spot, Vec2 size);

// Green confirms, orange offers an ad, red closes.
enum class ButtonColor { Green, Orange, Red, Blue };

// Grey while disabled. The icon stands left of the text.
Button& TextButton(Ref<Object> parent, std::string name, std::string_view text, ButtonColor color, Spot spot,
                   Vec2 size = {320, 110}, std::string_view icon = {});
// A picture that is a button. A small one still takes touches over MIN_TOUCH_SIZE.
Button& IconButton(Ref<Object> parent, std::string name, std::string_view picture, Spot spot, Vec2 size = {});
// On the panel's top right corner.
Button& CloseButton(Ref<Object> panel, std::string name);
// Inactive unless the game runs in developer mode.
Button& DeveloperButton(Ref<Object> parent, std::string name, std::string_view text, Spot spot);

// A pill 72 high, with an icon over its left end and a number. `roomAtRight` is kept free, for a button there.
Object& Counter(Ref<Object> parent, std::string name, std::string_view icon, Spot spot, float width = 240,
                float roomAtRight = 0);
// Names the label of a text button or a counter, and returns it.
Label& Caption(Ref<Object> captioned, std::string name);

enum class BarColor { Green, Gold, Red, Blue };

// Returns the fill, which gets the name; its parent is the frame.
Image& ProgressBar(Ref<Object> parent, std::string name, BarColor color, Spot spot, Vec2 size = {612, 48});

// A swinging notification mark on the parent's top right corner; inactive at first.
Object& Badge(Ref<Object> parent, std::string name);

// Five stars, of which the active ones close up in the middle.
std::vector<Ref<Object>> StarRow(Ref<Object> parent, std::string name, Spot spot, float starSize);
void ShowStars(const std::vector<Ref<Object>>& row, int count);

// The tutorial's hand, with its fingertip on the spot; inactive at first.
Object& HandMarker(Ref<Object> parent, std::string name, Spot spot = {});

} // namespace Skin
