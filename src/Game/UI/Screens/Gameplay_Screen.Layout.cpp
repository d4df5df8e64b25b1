/*
 * Builds the gameplay screen: stick, counters, quest card, action buttons, fishing controls and
 * tutorial hands. Controls go into a safe layer, while the flying effects get a layer of their own
 * directly on the host. Hints are children of the thing they point at, except the stick's, which
 * is placed at the same spot as the stick. The visible state of most parts is left to the rest of
 * the screen's code.
 */
#include "Game/UI/Screens/Gameplay_Screen.h"

#include "Game/Gameplay/Quest/QuestWidget.h"
#include "Game/UI/Hud.h"
#include "Game/UI/Items/UI_Joystick.h"

namespace {
// Left of the menu buttons in the corner.
const Skin::Spot ACTION_BUTTON{-330, 200, Anchor::BOTTOM_RIGHT};
const Skin::Spot HINT_ON_BUTTON{45, 50};
const Skin::Spot STICK{250, 190, Anchor::BOTTOM_LEFT};
// Far larger than the stick, so that a thumb finds it without looking.
const Vec2 STICK_TOUCH_AREA{820, 600};

// The action buttons share one spot in the corner, so two that are visible at once would cover
// each other.
Button& ActionButton(Object& parent, std::string name, std::string_view picture, std::string_view caption) {
    Button& button = Skin::IconButton(parent, std::move(name), picture, ACTION_BUTTON, {230, 230});
    Skin::Text(button, "caption", caption, {0, 4, Anchor::BOTTOM}, {260, 70}, Skin::LightText(56));
    return button;
}
} // namespace

void Gameplay_Screen::BuildLayout() {
    Object& area = Hud::SafeLayer(Host());

    // Placed by its middle: {410, 300} from the corner with a size of {820, 600} makes the area
    // start right at the corner.
    Object& stickArea = area.AddChild("joystick").Place(Anchor::BOTTOM_LEFT, STICK_TOUCH_AREA / 2.0f, STICK_TOUCH_AREA);
    _joystick = stickArea.Add<UI_Joystick>();
    // Both the area and the stick are measured from the bottom left corner, so the spot can be
    // passed on as it is.
    _joystick->BuildLayout({STICK.x, STICK.y});

    _pearlFrame = Hud::PearlCounter(area);
    _txtPearls = Skin::Caption(_pearlFrame, "txtPearls");
    _btnLinkToShop =
        Skin::IconButton(_pearlFrame, "btnLinkToShop", "ui/button_plus", {-22, 0, Anchor::RIGHT}, {80, 80});
    _fishBagFrame =
        Skin::Counter(area, "fishBagFrame", "ui/icon_fish_bag", {535, Hud::COUNTERS_Y, Anchor::TOP_LEFT}, 220);
    _txtFishBag = Skin::Caption(_fishBagFrame, "txtFishBag");
    // Relies on Counter making the icon its first child; a child added before it would be renamed
    // and resized in its place.
    _fishBag = _fishBagFrame->Children().front().get();
    // Size and scale cancel out, so the bag looks unchanged at rest. Were the rest scale 0.5, a
    // bag of 100 would become 200 at half scale, and grow to its full 200 at scale 1.
    _fishBag->SetName("fishBag").SetSize(_fishBag->Size() / BAG_REST_SCALE).SetScale(BAG_REST_SCALE);
    _meatFrame = Skin::Counter(area, "meatFrame", "ui/icon_meat", {815, Hud::COUNTERS_Y, Anchor::TOP_LEFT}, 220);
    _txtMeat = Skin::Caption(_meatFrame, "txtMeat");
    Skin::Group(area, "QuestWidget", Hud::QUEST_CARD).Add<QuestWidget>().BuildLayout();

    _fishingBtn = ActionButton(area, "fishingBtn", "ui/button_fishing", "Fish");
    _cookingBtn = ActionButton(area, "cookingBtn", "ui/button_cooking", "Cook");
    _tradingBtn = ActionButton(area, "tradingBtn", "ui/button_trading", "Serve");

    // The line bar and the reel button share a container, so that one switch can show or hide
    // both.
    _fishingUIContainer = Skin::Layer(area, "fishingUIContainer");
    _imgLineBar = Skin::ProgressBar(_fishingUIContainer, "imgLineBar", Skin::BarColor::Gold,
                                    {-720, 100, Anchor::BOTTOM_RIGHT}, {480, 52});
    // Hung on the bar's parent, so that the reel is not part of the fill.
    Skin::Picture(_imgLineBar->Host().Parent(), "reel", "ui/icon_line", {-10, 6, Anchor::LEFT}, {100, 100});
    _btnRetract = ActionButton(*_fishingUIContainer, "btnRetract", "ui/button_retract", "Reel in");

    // Added after the safe layer, so that effects are drawn above the controls.
    _vfxContainer = Skin::Layer(Host(), "vfxContainer");
    _flyingFishPrefab = {"flyingFish", [](Object& root) -> Image& { return root.Add<Image>(); }};

    // A tap on the stick does nothing, so this hand drags it.
    _tutJoystickHint = Skin::Group(area, "tutJoystickHint", STICK).SetActive(false);
    // Turned on for good, since the hidden group around it decides whether the hand is seen.
    Object& hand = Skin::HandMarker(_tutJoystickHint, "hand").SetActive(true);
    // The hand glides to the left for a second, then jumps back and starts again, like a repeated
    // drag.
    Tween::AnchoredX(hand, -90, 1, Ease::InOutSine).Loop(Cycle::Restart);
    // As children of their buttons, these hands move and disappear with them.
    _tutFishingHint = Skin::HandMarker(_fishingBtn, "tutFishingHint", HINT_ON_BUTTON);
    _tutCookingHint = Skin::HandMarker(_cookingBtn, "tutCookingHint", HINT_ON_BUTTON);
    _tutTradingHint = Skin::HandMarker(_tradingBtn, "tutTradingHint", HINT_ON_BUTTON);
}
