/*
 * Pointer events go to the runtime, one drawn frame handles them, and the buttons write what they
 * hear into a single string that the tests compare whole, so order counts too. A press lasts from
 * one Send to the next, which lets a test change the scene in the middle of it. Other tests ask
 * PointerTarget::At what a point would hit, or read the drawn colours and bounds.
 */
#include "Support/DrawingTest.h"

using namespace Engine;
using enum PointerEvent::Kind;

namespace {

class Touches : public DrawingTest {
protected:
    // Off the button, but within the full-screen veil that one test lays over it.
    static inline const Vec2 AWAY{100, 100};

    Touches() { button = AddButton(*canvas); }

    // It writes what happens to it into `heard`.
    Button& AddButton(Object& parent) {
        auto& added = AddBox(parent, {200, 100}, {1, 0, 0}).Host().Add<Button>();
        added.onDown.Add(added, [this](Vec2) { heard += "down "; });
        added.onDrag.Add(added, [this](Vec2) { heard += "drag "; });
        added.onUp.Add(added, [this](Vec2) { heard += "up "; });
        added.onClick.Add(added, [this] { heard += "click "; });
        return added;
    }

    // Sends the events within one frame, and returns what the buttons heard in it.
    std::string Send(std::initializer_list<PointerEvent> events) {
        for (const PointerEvent& event : events)
            runtime->Send(event);
        Draw();
        // Emptying the string lets each Send start afresh; what is heard in frames run between two
        // Sends shows up in the later one.
        return std::exchange(heard, {});
    }
    std::string Tap() { return Send({{Press, MIDDLE}, {Release, MIDDLE}}); }

    // Tests destroy the button, and the Ref then reads as false.
    Ref<Button> button;
    std::string heard;
};

} // namespace

TEST_F(Touches, ATapWithinOneFrameClicksAndReadsAsPressedForThatFrame) {
    EXPECT_EQ(Tap(), "down up click ");
    // The release has already been handled, but code that polls once a frame must still see so
    // short a tap.
    EXPECT_TRUE(Pointer::IsPressed());
    RunFrames();
    EXPECT_FALSE(Pointer::IsPressed());
}

TEST_F(Touches, AClickMustBeginAndEndOnTheButton) {
    EXPECT_EQ(Send({{Move, MIDDLE}, {Press, AWAY}, {Move, MIDDLE}, {Release, MIDDLE}}), "");
    EXPECT_EQ(Send({{Press, MIDDLE}, {Move, AWAY}, {Release, AWAY}}), "down drag up ");
    // Straying off the button does not spoil the click; the places of the press and the release
    // decide.
    EXPECT_EQ(Send({{Press, MIDDLE}, {Move, AWAY}, {Release, MIDDLE}}), "down drag up click ");
}

TEST_F(Touches, StopAtTheTopmostGraphicThatCatchesThem) {
    Image& veil = AddBox(*canvas, {1920, 1080}, Color::Clear());
    auto& group = veil.Host().Add<CanvasGroup>();
    EXPECT_EQ(PointerTarget::At(MIDDLE), button.Get());
    veil.catchesTouches = true;
    EXPECT_EQ(PointerTarget::At(MIDDLE), nullptr);

    // Each way lets touches through when on and restores the veil when off, so that the next one
    // starts from a blocked button.
    const std::vector<std::function<void(bool)>> waysPast{
        [&](bool on) { group.catchesTouches = !on; }, [&](bool on) { veil.Host().SetHidden(on); },
        [&](bool on) { veil.Host().SetScale(on ? 0 : 1); },
        [&](bool on) { veil.Host().GetOrAdd<Canvas>().order = on ? -1 : 0; }};
    for (const auto& setWayPast : waysPast) {
        setWayPast(true);
        EXPECT_EQ(PointerTarget::At(MIDDLE), button.Get());
        setWayPast(false);
        EXPECT_EQ(PointerTarget::At(MIDDLE), nullptr);
    }
    veil.Host().SetParent(button->Host());
    // The veil is no target itself, so a touch on it goes to the button that is now its parent,
    // even outside that button's own rectangle.
    EXPECT_EQ(PointerTarget::At(AWAY), button.Get());
}

TEST_F(Touches, FollowARotatedRectangleNotItsBounds) {
    button->Host().SetRotation(45);
    // Both points lie about 85 units from the middle and inside the bounds, which reach about 106
    // each way. The first is along the long side, within its half of 100; the second is along the
    // short side, beyond its half of 50.
    EXPECT_EQ(PointerTarget::At(MIDDLE + Vec2(60, -60)), button.Get());
    EXPECT_EQ(PointerTarget::At(MIDDLE + Vec2(60, 60)), nullptr);
}

TEST_F(Touches, ButtonsLookHeldAndDisabled) {
    Send({{Press, MIDDLE}});
    // A held button is drawn at 0.94 of its 200 by 100 size.
    EXPECT_THAT(graphics.DrawnBounds().Size(), IsAt(188, 94));
    EXPECT_LT(graphics.ColorAt(MIDDLE).r, 0.9);
    Send({{Move, AWAY}});
    Run(0.2f);
    Send({{Release, AWAY}});
    EXPECT_THAT(graphics.DrawnBounds().Size(), IsAt(200, 100));

    canvas->Add<CanvasGroup>().interactable = false;
    // A disabled button still hears the press and the release, and loses just the click; a group
    // above it has the same effect.
    EXPECT_EQ(Tap(), "down up ");
    canvas->Get<CanvasGroup>().interactable = true;
    button->interactable = false;
    EXPECT_EQ(Tap(), "down up ");
    // Red and green nearly equal mean that the red box has turned greyish.
    EXPECT_NEAR(graphics.ColorAt(MIDDLE).r, graphics.ColorAt(MIDDLE).g, 0.15);

    button->disabledSprite = MakeSprite("disabled", 100, 100);
    Draw();
    EXPECT_THAT(graphics.ColorAt(MIDDLE), IsColor(0.5, 0, 0));
}

TEST_F(Touches, ATargetMayGoAwayAtAnyPointOfAPress) {
    Send({{Press, MIDDLE}});
    button->SetActive(false);
    EXPECT_EQ(Send({{Move, MIDDLE}, {Release, MIDDLE}}), "");
    button->SetActive(true);
    Run(0.2f);
    EXPECT_EQ(button->Depression(), 0);

    Send({{Press, MIDDLE}});
    button->Host().Destroy();
    RunFrames();
    EXPECT_EQ(Send({{Move, MIDDLE}, {Release, MIDDLE}}), "");

    button = AddButton(*canvas);
    button->onClick.Add(button, [this] { canvas->SetActive(false).Destroy(); });
    // The first click destroys the canvas, so the second tap of the same frame must find nothing
    // to press.
    EXPECT_EQ(Send({{Press, MIDDLE}, {Release, MIDDLE}, {Press, MIDDLE}, {Release, MIDDLE}}), "down up click ");
    EXPECT_FALSE(button);
}

TEST_F(Touches, APressEndsWithoutAClickWhenTheFocusIsLost) {
    Send({{Press, MIDDLE}});
    runtime->SetFocused(false);
    // No event is sent here: the lost focus alone ends the press, and the real release that
    // follows is ignored.
    EXPECT_EQ(Send({}), "up ");
    EXPECT_FALSE(Pointer::IsPressed());
    EXPECT_EQ(Send({{Release, MIDDLE}}), "");
}

TEST_F(Touches, OnlyACoverTakesThemWhileItIsOn) {
    Object& cover = Spawn<ScreenCanvas>().Host();
    // Both buttons write to the same string, so this one sits at AWAY, where the first cannot be
    // hit, to tell them apart.
    AddButton(cover).Host().SetLocalPosition(ScreenCanvas::ScreenToLocal(cover, AWAY));
    Send({{Press, MIDDLE}});
    App::Cover(cover);
    // The press began before the cover came, so it is ended with an up but earns no click.
    EXPECT_EQ(Send({{Release, MIDDLE}}), "up ");
    EXPECT_EQ(Tap(), "");
    EXPECT_EQ(Send({{Press, AWAY}, {Release, AWAY}}), "down up click ");
    App::Uncover();
    EXPECT_EQ(Tap(), "down up click ");
}
