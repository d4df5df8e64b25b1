/*
 * Checks the test driver against a board of spare buttons laid over the running game: which button
 * a tap reaches, why a tap is refused, what the look command reports, and how the clock behaves in
 * the background. The fixture launches the game and builds the board, AddButton fills it, and a
 * click lands in clicks under the name of its panel. The buttons share the name btnTry, so the
 * panel is what tells them apart.
 */
#include "Playtest/Commands.h"
#include "Playtest/GameTest.h"

#include <nlohmann/json.hpp>

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The driver itself, tried on a few buttons laid over the game.
class Driver : public GameTest {
protected:
    Driver() {
        settings.options.noAds = true;
        // Has to be set before LaunchWith below; the pixel boxes in the look test are worked out
        // for this size.
        settings.options.screenSize = {960, 540};
        LaunchWith(ReturningPlayer());
        _board = Scene::Root().AddChild("Board");
        _board->Add<ScreenCanvas>().layer = SortingLayer::System;
    }

    Button& AddButton(const std::string& panel, Vec2 position) {
        Object& object = _board->AddChild(panel).AddChild("btnTry").Place(Anchor::CENTER, position, {200, 100});
        object.Add<Image>();
        auto& button = object.Add<Button>();
        // The panel name is captured by value, because the argument may be a temporary that is
        // gone by the time of the click.
        button.onClick.Add(button, [this, panel] { clicks.push_back(panel); });
        // Lets a frame pass, so the button has been through one before the caller uses it.
        Wait();
        return button;
    }

    std::vector<std::string> clicks;

private:
    Ref<Object> _board;
};

TEST_F(Driver, ATapGoesToTheFirstTappableMatchOrSaysWhatIsInTheWay) {
    // The order matters: Over comes after Under at the same spot and so covers it.
    AddButton("Away", {5000, 0});
    AddButton("Under", {0, 0});
    AddButton("Disabled", {400, 0}).interactable = false;
    AddButton("Over", {0, 0});

    // The last path names real objects in the wrong order, which must not match. None of the
    // refused taps may click anything, as the empty clicks below confirm.
    for (const auto& refusal : {std::pair{"Away/btnTry", "off screen"},
                                {"Board/Under/btnTry", "Board/Over/btnTry would receive"},
                                {"Over/Board/btnTry", "no active object"}})
        EXPECT_THAT([&] { Tap(refusal.first); }, ThrowsMessage<PlaytestError>(HasSubstr(refusal.second)));
    EXPECT_THAT([&] { TapWhenReady("Disabled/btnTry", 0.1f); }, ThrowsMessage<PlaytestError>(HasSubstr("disabled")));
    EXPECT_THAT(clicks, testing::IsEmpty());

    // This path leaves out the panel and so fits all four buttons; the three that cannot be tapped
    // are passed over.
    Tap("Board/btnTry");
    EXPECT_THAT(clicks, testing::ElementsAre("Over"));
}

TEST_F(Driver, LookGivesBoxesInScreenPixelsFromTheTopLeft) {
    // The canvas is drawn at half size here: 200 by 100 units become 100 by 50 pixels, and the
    // offset (200, 100) becomes 100 right and 50 up from the screen's middle (480, 270). The
    // button's middle is then (580, 220) and its top left corner (530, 195).
    AddButton("Panel", {200, 100}).Host().AddChild("txtTry").Stretch().Add<Label>("Try");

    const json look = json::parse(Answer(*this, "look"));
    EXPECT_EQ(look["state"], "Idle");
    EXPECT_EQ(look["player"]["isNewPlayer"], false);
    // Entries are compared whole, so the label must also have no tappable key. Other objects of
    // the game may be in the list.
    EXPECT_THAT(look["objects"].get<std::vector<json>>(),
                testing::IsSupersetOf({R"({"path": "Board/Panel/btnTry",
        "components": ["Image", "Button"], "box": [530, 195, 100, 50], "tappable": true})"_json,
                                       R"({"path": "Board/Panel/btnTry/txtTry",
        "components": ["Label"], "box": [530, 195, 100, 50], "text": "Try"})"_json}));
}

TEST_F(Driver, TheClockRunsOnInTheBackgroundAndTheGameDoesNot) {
    // Two seconds before midnight, so three seconds in the background reach the next date while
    // Time::Frame() stays at 0.
    SetClock("2026-03-01T23:59:58");
    Background();
    Wait(3);
    EXPECT_EQ(Calendar::Format(Calendar::Today()), "2026-03-02");
    EXPECT_EQ(Time::Frame(), 0);
}

} // namespace
