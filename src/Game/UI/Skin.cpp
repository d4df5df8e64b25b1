/*
 * Builds the interface's widgets by stacking a few simple ones. Group places a named child,
 * Picture, Icon and Text add one component to such a child, and panels, buttons, counters and bars
 * are made of those. The builders keep no state of their own: what they create belongs to the
 * parent, and the returned reference lets a layout adjust it further.
 */
#include "Game/UI/Skin.h"

#include "Game/UI/Anim/NotiSwing.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/GameOptions.h"

namespace Skin {
namespace {

// Indexed by the value of ButtonColor, as the next array is by BarColor. The order has to match
// the enums, or widgets get the wrong colour.
constexpr std::array BUTTON_PICTURES{"ui/button_green", "ui/button_orange", "ui/button_red", "ui/button_blue"};
constexpr std::array BAR_PICTURES{"ui/bar_green", "ui/bar_gold", "ui/bar_red", "ui/bar_blue"};

// A button's face lies this far above its middle, because of the lip below it.
constexpr float BUTTON_FACE_RISE = 8;
constexpr float BUTTON_PADDING = 24;

void AddTitle(Object& panel, std::string_view title) {
    // The ribbon grows by 32 for each byte of the title: 10 bytes give 520, while 6 give 392,
    // raised to 420. The upper bound leaves 180 of the panel free but is itself kept at 420 or
    // more, since std::clamp needs its bounds in order. Letters outside ASCII take several bytes
    // in UTF-8 and widen it more.
    const float width =
        std::clamp(200 + 32 * static_cast<float>(title.size()), 420.0f, std::max(420.0f, panel.Size().x - 180));
    Image& ribbon = Picture(panel, "ribbon", "ui/ribbon", {0, -10, Anchor::TOP}, {width, 120});
    Text(ribbon, "title", title, {0, 12}, {width - 150, 76}, LightText(56));
}

} // namespace

TextStyle LightText(float size, TextAlign align) {
    return {.size = size, .color = Color::White(), .outline = PLUM, .align = align};
}

TextStyle DarkText(float size, TextAlign align) {
    return {.size = size, .color = PLUM, .align = align};
}

TextStyle Paragraph(float size, TextAlign align) {
    return {.size = size, .color = PLUM, .align = align, .wrap = true};
}

Object& Group(Ref<Object> parent, std::string name, Spot spot, Vec2 size) {
    return parent->AddChild(std::move(name)).Place(spot.anchor, {spot.x, spot.y}, size);
}

Object& Layer(Ref<Object> parent, std::string name) {
    return parent->AddChild(std::move(name)).Stretch();
}

Image& Picture(Ref<Object> parent, std::string name, std::string_view picture, Spot spot, Vec2 size) {
    const Sprite sprite = Sprite::Load(picture);
    // Only a size of zero both ways means the sprite's own; a zero in one direction is used as
    // given.
    return Group(parent, std::move(name), spot, size == Vec2{} ? sprite.Size() : size).Add<Image>(sprite);
}

Image& Icon(Ref<Object> parent, std::string name, std::string_view picture, Spot spot, Vec2 box) {
    const Sprite sprite = picture.empty() ? Sprite{} : Sprite::Load(picture);
    auto& image = Group(parent, std::move(name), spot, box).Add<Image>(sprite);
    image.preserveAspect = true;
    return image;
}

Label& Text(Ref<Object> parent, std::string name, std::string_view text, Spot spot, Vec2 box, const TextStyle& style) {
    return Group(parent, std::move(name), spot, box).Add<Label>(text, style);
}

Object& Panel(Ref<Object> parent, std::string name, std::string_view title, Spot spot, Vec2 size) {
    Image& frame = Picture(parent, std::move(name), "ui/panel", spot, size);
    // Keeps touches on the panel from reaching what lies beneath it.
    frame.catchesTouches = true;
    if (!title.empty())
        AddTitle(frame.Host(), title);
    return frame.Host();
}

Button& TextButton(Ref<Object> parent, std::string name, std::string_view text, ButtonColor color, Spot spot, Vec2 size,
                   std::string_view icon) {
    Object& face =
        Picture(parent, std::move(name), BUTTON_PICTURES.at(static_cast<std::size_t>(color)), spot, size).Host();
    const float faceHeight = size.y - 36;
    // The icon is a square as high as the face, and its width is taken from the caption. At 320 by
    // 110 the face is 74 high, so the icon covers 24 to 98 from the left and the caption 98 to
    // 296. Without an icon the caption is centred.
    const float iconWidth = icon.empty() ? 0 : faceHeight;
    if (!icon.empty())
        Icon(face, "icon", icon, {BUTTON_PADDING + iconWidth / 2, BUTTON_FACE_RISE, Anchor::LEFT}, Vec2(iconWidth));
    Text(face, "caption", text, {iconWidth / 2, BUTTON_FACE_RISE},
         {size.x - 2 * BUTTON_PADDING - iconWidth, faceHeight}, LightText(size.y * 0.44f));

    auto& button = face.Add<Button>();
    button.disabledSprite = Sprite::Load("ui/button_grey");
    return button;
}

Button& IconButton(Ref<Object> parent, std::string name, std::string_view picture, Spot spot, Vec2 size) {
    Object& face = Picture(parent, std::move(name), picture, spot, size).Host();
    // Each direction is raised separately, so a picture of 60 by 120 gets an area of 90 by 120.
    // The area is a clear child image, which widens the touch target and leaves the picture's size
    // alone.
    const Vec2 touchSize = glm::max(face.Size(), MIN_TOUCH_SIZE);
    if (touchSize != face.Size()) {
        auto& touchArea = Group(face, "touchArea", {}, touchSize).Add<Image>();
        touchArea.color = Color::Clear();
        touchArea.catchesTouches = true;
    }
    return face.Add<Button>();
}

Button& CloseButton(Ref<Object> panel, std::string name) {
    return IconButton(panel, std::move(name), "ui/button_close", {-26, -26, Anchor::TOP_RIGHT});
}

Button& DeveloperButton(Ref<Object> parent, std::string name, std::string_view text, Spot spot) {
    Button& button = TextButton(parent, std::move(name), text, ButtonColor::Blue, spot, {220, MIN_TOUCH_SIZE});
    // The button is made in either mode, so a layout can keep and wire the reference without
    // asking which one is on.
    button.SetActive(GameOptions::Current().developerMode);
    return button;
}

Object& Counter(Ref<Object> parent, std::string name, std::string_view icon, Spot spot, float width,
                float roomAtRight) {
    constexpr float LEFT_MARGIN = 66;
    // The caption is centred between the two margins. A width of 240 with no room asked for gives
    // 152 for the text, shifted right by 22, so it runs from 66 to 218.
    const float rightMargin = std::max(roomAtRight, 22.0f);
    Object& pill = Picture(parent, std::move(name), "ui/pill", spot, {width, 72}).Host();
    Icon(pill, "icon", icon, {18, 2, Anchor::LEFT}, {90, 90});
    Text(pill, "caption", "0", {(LEFT_MARGIN - rightMargin) / 2, 1}, {width - LEFT_MARGIN - rightMargin, 60},
         LightText(42));
    return pill;
}

Label& Caption(Ref<Object> captioned, std::string name) {
    // The object must already contain a label, as text buttons and counters do.
    const Ref<Label> label = captioned->FindInChildren<Label>();
    label->Host().SetName(std::move(name));
    return *label;
}

Image& ProgressBar(Ref<Object> parent, std::string name, BarColor color, Spot spot, Vec2 size) {
    constexpr float RIM = 6;
    // The frame's name is put together before the name itself is moved into the fill.
    Image& frame = Picture(parent, name + "Frame", "ui/bar_frame", spot, size);
    // The rim is taken off on both sides, so a frame of 612 by 48 holds a fill of 600 by 36.
    return Picture(frame, std::move(name), BAR_PICTURES.at(static_cast<std::size_t>(color)), {}, size - 2 * RIM);
}

Object& Badge(Ref<Object> parent, std::string name) {
    Object& badge = Picture(parent, std::move(name), "ui/badge", {-16, -16, Anchor::TOP_RIGHT}).Host().SetActive(false);
    badge.Add<NotiSwing>();
    return badge;
}

std::vector<Ref<Object>> StarRow(Ref<Object> parent, std::string name, Spot spot, float starSize) {
    Object& row = Group(parent, std::move(name), spot, {starSize * FishData::MAX_RATING, starSize});
    std::vector<Ref<Object>> stars(FishData::MAX_RATING);
    // The stars are all created at the row's middle; the layout group added afterwards spreads
    // them out.
    for (Ref<Object>& star : stars)
        star = Picture(row, "star", "ui/star", {}, Vec2(starSize));
    row.Add<LayoutGroup>();
    return stars;
}

void ShowStars(const std::vector<Ref<Object>>& row, int count) {
    int index = 0;
    // A count of 3 activates indices 0 to 2. Zero or less hides the whole row, and a count beyond
    // its length shows all of it.
    for (const Ref<Object>& star : row)
        star->SetActive(index++ < count);
}

Object& HandMarker(Ref<Object> parent, std::string name, Spot spot) {
    Image& hand = Picture(parent, std::move(name), "ui/hand", spot);
    // The two states name each other as successor, so the hand hovers for 0.7, taps for 0.3 and
    // starts again.
    hand.Host().Add<Animator>().states = {{"hover", {hand.sprite}, 0.7f, "tap"},
                                          {"tap", {Sprite::Load("ui/hand_pressed")}, 0.3f, "hover"}};
    // The position is set again after the pivot, so that the sprite's own pivot point lands on the
    // spot and not the picture's middle.
    return hand.Host().SetPivot(hand.sprite.Pivot()).SetAnchoredPosition({spot.x, spot.y}).SetActive(false);
}

} // namespace Skin
