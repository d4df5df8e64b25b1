/*
 * Plays the boat's deck through touches and checks the loading screen, the joystick, the walk
 * between zones and the footsteps. Board launches a saved player and hands over to
 * Moves::ReachDeck, which returns once the joystick can be touched. The two loading tests call
 * LaunchWith directly, because ReachDeck would wait past the moments they look at. Times add up
 * within a test, so changing one Wait shifts every later check in it.
 */
#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/UI/Items/UI_Joystick.h"
#include "Game/UI/Screens/Gameplay_Screen.h"
#include "Game/UI/Screens/Loading_Screen.h"
#include "Game/UI/UIManager.h"
#include "Playtest/GameTest.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "TessalySDK/Manager/AppOpenAdManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Deck : public GameTest {
protected:
    // Set in the constructor, so it already holds when a test body launches the game.
    Deck() { settings.options.noAds = true; }

    void Board(const PlayerData& player = ReturningPlayer()) {
        LaunchWith(player);
        Moves::ReachDeck(*this);
    }

    static float CookX() { return BoatController::Instance->GetCharacterLocalX(); }

    // Keeps the fixed order fishing, cooking, trading, so one ElementsAre checks both which button
    // is shown and that the other two are not.
    std::vector<std::string> StartButtons() const {
        std::vector<std::string> shown{"fishingBtn", "cookingBtn", "tradingBtn"};
        std::erase_if(shown, [this](const std::string& name) { return !Find(name); });
        return shown;
    }
};

TEST_F(Deck, LoadingWaitsForItsTimeOutAndThenTheBoatTakesItsPlace) {
    LaunchWith(ReturningPlayer());
    Wait(3);
    Shot("loading");
    EXPECT_FLOAT_EQ(Get("loadingBarFill").Get<Image>().fill, 0.7f);
    EXPECT_EQ(TextOf("loadingText"), "Loading...");
    EXPECT_FLOAT_EQ(Get("Boat").Position().x, 5);
    // Brings the total to 5.2 seconds with the screen still up; the next wait ends at 5.5 with it
    // gone, so the time-out has to fall between the two.
    Wait(2.2f);
    EXPECT_TRUE(Find("Loading_Screen"));
    Wait(0.3f);
    EXPECT_FALSE(Find("Loading_Screen"));
    EXPECT_THAT(Popups(), ElementsAre("Main_Popup"));
    EXPECT_FALSE(Find("labelFishing"));

    Wait(2);
    EXPECT_FLOAT_EQ(Get("Boat").Position().x, 0);
    EXPECT_TRUE(Find("labelFishing"));
    EXPECT_TRUE(IsOpen("DailyReward_Popup"));

    bool isLoaded = false;
    UIManager::Instance()->ShowPooledScreen<Loading_Screen>()->RunLoading([&] { isLoaded = true; });
    Wait(2.2f);
    EXPECT_FALSE(isLoaded);
    Wait(0.2f);
    EXPECT_TRUE(isLoaded) << "a later loading waits for no ad";
}

TEST_F(Deck, AnEarlyAdEndsTheLoadingAndTheBoatStillArrives) {
    LaunchWith(ReturningPlayer());
    Wait(0.1f);
    // Stands in for the ad manager asking for the loading to end, 0.1 seconds after launch.
    AppOpenAdManager::Instance->onRequestHideLoading.Raise();
    Wait(0.4f);
    EXPECT_FALSE(Find("Loading_Screen"));
    // Carries the test to 6.5 seconds, past the 5.5 by which an undisturbed loading has timed out,
    // so the zero count in the log shows that the time-out was dropped and not merely still to
    // come.
    Wait(6);
    EXPECT_FLOAT_EQ(Get("Boat").Position().x, 0);
    EXPECT_EQ(log.Count("Timeout reached"), 0);
}

TEST_F(Deck, TheStickMeasuresFromItsCentreWhereverTheThumbLands) {
    Board();
    struct Case {
        Vec2 thumb, direction;
    };
    // Thumbs are in units of the stick's full travel. Up to length 1 they pass unchanged, as (0.3,
    // 0.4) does; beyond it only the way counts: (-2.4, 3.2) has length 4 and gives (-0.6, 0.8).
    for (const Case& c : {Case{{0.3f, 0.4f}, {0.3f, 0.4f}}, {{5, 0}, {1, 0}}, {{-2.4f, 3.2f}, {-0.6f, 0.8f}}}) {
        Moves::Steer(*this, c.thumb);
        EXPECT_LT(Distance(UI_Joystick::Instance->Direction(), c.direction), 0.001f) << c.thumb.x;
        Release();
        EXPECT_EQ(UI_Joystick::Instance->Direction(), Vec2{});
    }

    // The finger is already down when the stick is switched off, so the second Steer drags that
    // same touch and must not bring the direction back.
    Moves::Steer(*this, {1, 0});
    Gameplay_Screen::Instance->SetJoystickInteractable(false);
    Moves::Steer(*this, {-1, 0});
    EXPECT_EQ(UI_Joystick::Instance->Direction(), Vec2{});
}

TEST_F(Deck, TheCookWalksFromZoneToZoneAndTheBoatAndCameraFollow) {
    Board();
    Shot("arrival");
    EXPECT_THAT(StartButtons(), IsEmpty());
    Moves::WalkTo(*this, InteractionZoneType::Fishing);
    EXPECT_THAT(StartButtons(), ElementsAre("fishingBtn"));
    Moves::WalkTo(*this, InteractionZoneType::Cooking);
    EXPECT_THAT(StartButtons(), ElementsAre("cookingBtn"));

    // Four seconds at full stick are more than the walk needs: the cook ends at exactly 4.5, the
    // end of his range, which still lies in the trading zone.
    Moves::Steer(*this, {1, 0});
    Wait(4);
    Shot("bow");
    EXPECT_EQ(CookX(), 4.5f);
    EXPECT_THAT(StartButtons(), ElementsAre("tradingBtn"));
    EXPECT_NEAR(Get("boatTransform").Rotation(), -5.4f, 0.05f);
    EXPECT_NEAR(Camera::Main->Host().Position().x, 3, 0.01f);

    // The cook does not move here, so the button has to go and come back through the lock alone.
    BoatController::Instance->LockZone(InteractionZoneType::Trading);
    EXPECT_THAT(StartButtons(), IsEmpty());
    BoatController::Instance->UnlockAllZones();
    EXPECT_THAT(StartButtons(), ElementsAre("tradingBtn"));
}

TEST_F(Deck, AShortStepLeavesTheCookAtFullHeight) {
    Board();
    Moves::Steer(*this, {-1, 0});
    // Lets go in the middle of a step, while the cook is squashed below 0.9, to see that he
    // returns to exactly 1 and does not freeze halfway.
    Wait(0.1f);
    EXPECT_LT(Get("character").Scale().y, 0.9f);
    Release();
    Wait(0.5f);
    EXPECT_EQ(Get("character").Scale(), Vec2(1));
}

TEST_F(Deck, FootstepsSoundWhileWalkingUnlessSoundIsOff) {
    for (const bool isSound : {true, false}) {
        PlayerData player = ReturningPlayer();
        player.isSound = isSound;
        Board(player);
        // Looked up after Board in each round, since every round launches the game anew.
        const auto& footsteps = Get("charWalkingAudio").Get<AudioSource>();
        Moves::Steer(*this, {-1, 0});
        // Joins three conditions, so with sound off it is enough that the source is stopped, muted
        // or at zero volume, while with sound on all three must be right.
        EXPECT_EQ(footsteps.IsPlaying() && !footsteps.muted && footsteps.volume > 0, isSound);
        Release();
        EXPECT_FALSE(footsteps.IsPlaying());
    }
}

} // namespace
