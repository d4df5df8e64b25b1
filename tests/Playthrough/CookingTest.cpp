/*
 * Plays the cooking loop from the deck to the board, the grill and back, and checks what it leaves
 * in the bag, in the meat store and on the screen. The fixture holds a player record; ArriveWith
 * saves and launches it, CookWith goes on to the first fish on the board, and ExpectBackOnDeck
 * checks the return. A test that needs another record or other settings must change them before it
 * arrives, because they are read at the launch.
 */
#include "Game/Gameplay/CoreLoop/CookFish/FishCookingView.h"
#include "Game/Gameplay/CoreLoop/CookFish/KnifeController.h"
#include "Game/Gameplay/CoreLoop/CookFish/ScaleController.h"
#include "Game/UI/Popups/Gameplay/BackToBoat_Popup.h"
#include "Game/UI/Popups/Gameplay/Grilling_Popup.h"
#include "Game/UI/Popups/Gameplay/ScaleCleaning_Popup.h"
#include "Game/UI/Popups/PearlsUI_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Playtest/GameTest.h"
#include "Playthrough/Moves/CookingMoves.h"
#include "Playthrough/Moves/DeckMoves.h"

#include <sstream>

using namespace testing;
using namespace Moves;

namespace {

int MeatOf(std::string_view fishId) {
    return Assets::Load<FishData>(fishId)->meatAmount;
}

std::vector<int> StoredMeat() {
    std::vector<int> values;
    for (const CookedMeat& meat : Player().cookedMeats)
        values.push_back(meat->meatValue);
    return values;
}

class Cooking : public GameTest {
protected:
    Cooking() {
        // Ads would add their own popups and waits to the timings below; the banner's test turns
        // them back on.
        settings.options.noAds = true;
        // The day on which the driver's clock starts, so today's claim counts as made.
        player.lastDailyClaimTime = "2026-03-01";
        player.knifeLevel = 7;
    }

    void ArriveWith(std::vector<std::string> bag) {
        // `player` is the test's own copy, while Player() is the running game's record. A change
        // to the copy takes effect only through another launch.
        player.fishInBag = std::move(bag);
        LaunchWith(player);
        ReachDeck(*this);
    }

    // Needs at least one fish and room in the meat store, or the game stays on the deck.
    void CookWith(std::vector<std::string> bag) {
        ArriveWith(std::move(bag));
        StartCooking(*this);
        WaitForBoardFish(*this);
    }

    void ExpectBackOnDeck() {
        Wait(0.5f);
        EXPECT_EQ(State(), GameState::Idle);
        EXPECT_THAT(Popups(), ElementsAre("Main_Popup"));
        for (const char* gone : {"cookingBGVisual", "fishBodyRenderer", "knifeInstance", "BackToBoat_Popup"})
            EXPECT_FALSE(Find(gone)) << gone;
        EXPECT_TRUE(IsTappable("cookingBtn"));
    }

    // Gives the sprite's own order, or else that of the canvas above the object, so that scene
    // sprites and popups can be compared on one scale.
    int OrderOf(std::string_view name) const {
        const Object& object = Get(name);
        const auto* sprite = object.Find<SpriteRenderer>();
        return sprite ? sprite->sorting.order : object.FindInParents<Canvas>()->EffectiveSorting().order;
    }

    Vec2 Knife() const { return Get("knifeInstance").Position(); }
    // Knife positions are in world units, but the pointer takes screen pixels.
    static Vec2 OnScreen(Vec2 world) { return Camera::Main->WorldToScreen(world); }
    float Fill(std::string_view bar) const { return Get(bar).Get<Image>().fill; }

    PlayerData player = ReturningPlayer();
};

TEST_F(Cooking, AFullBagBecomesMeatWholeForAHitAndHalvedForAMiss) {
    CookWith({"fish_01", "fish_04", "fish_08", "fish_11", "fish_15"});
    for (const bool hit : {true, false, true, false, true}) {
        WaitForBoardFish(*this);
        Shot(fmt::format("board{}", Player().GetMeatCount()));
        EXPECT_EQ(TextOf("ScaleCleaning_Popup/txtFishBag"), fmt::format("{}/5", Player().GetFishCount()));
        // The fish on the board still counts as in the bag but no longer lies on the tray. With
        // five fish the label reads 5/5 and the tray holds four.
        EXPECT_EQ(std::ssize(Get("ScaleCleaning_Popup/trayContainer").Children()), Player().GetFishCount() - 1);
        CleanFish(*this);
        Grill(*this, hit);
    }
    // Half is a whole-number division, so an odd amount loses its remainder: 7 would give 3.
    EXPECT_THAT(StoredMeat(), ElementsAre(MeatOf("fish_01"), MeatOf("fish_04") / 2, MeatOf("fish_08"),
                                          MeatOf("fish_11") / 2, MeatOf("fish_15")));
    EXPECT_EQ(TextOf("Grilling_Popup/txtMeat"), "5/5");
    // The fifth fish empties the bag and fills the store at once, and the message about the full
    // store wins.
    EXPECT_EQ(TextOf("txtMainMessage"), "Bag is full!");
    TapWhenReady("BackToBoat_Popup/btnBack");
    ExpectBackOnDeck();
    Quit();
    EXPECT_THAT(SavedPlayer().fishInBag, IsEmpty());
    EXPECT_THAT(SavedPlayer().cookedMeats, SizeIs(5));
}

TEST_F(Cooking, EveryStageFitsEveryScreen) {
    for (const Vec2& size : {Vec2{1920, 1080}, {2048, 1536}, {2520, 1080}}) {
        settings.options.screenSize = size;
        const auto look = [&](std::string_view stage) {
            const Rect cloth = Get("cookingBGVisual").Get<SpriteRenderer>().WorldBounds();
            // Holds only if the cloth covers the camera's whole view, so that no strip of the deck
            // shows at an edge.
            EXPECT_EQ(cloth.United(Camera::Main->View()), cloth) << stage << ' ' << size.x;
            Shot(fmt::format("{}-{}", size.x, stage));
        };
        CookWith({"fish_12", "fish_13", "fish_02", "fish_06", "fish_09"});
        // Moves the camera off its place to see that the cloth covers the view there too.
        Camera::Main->Host().SetLocalX(3);
        Wait();
        look("0-aside");
        Camera::Main->Host().SetLocalX(0.2f);
        Stroke(*this, 60);
        look("1-torn");
        // barFail counts all that has been scraped and barSuccess only the part done well, so
        // barFail is the one that tells when the fish is finished.
        while (Fill("barFail") < 1)
            Stroke(*this);
        // The stages follow one another by themselves from the last stroke on: the looks come 0.25
        // s, 0.65 s and 6.65 s after it.
        Wait(0.25f);
        look("2-shine");
        Wait(0.4f);
        look("3-sparkle");
        Wait(6);
        look("4-grill");
        // False for the 2048 pixel screen alone, so that both verdicts are looked at.
        StopCursor(*this, size.x != 2048);
        Wait(0.5f);
        look("5-verdict");
        Wait(0.75f);
        look("6-smoke");
        Wait(1);
        look("7-meat");
        WaitForBoardFish(*this);
        Wait(0.6f);
        look("8-next");
        Tap("ScaleCleaning_Popup/btnBack");
        Wait(0.5f);
        look("9-question");
    }
}

TEST_F(Cooking, EndsWhenTheBagIsEmpty) {
    // Overrides the fixture's level 7 before the launch, as the strokes are to be counted for a
    // beginner's knife.
    player.knifeLevel = 1;
    CookWith({"fish_01"});
    EXPECT_THAT(CleanFish(*this), AllOf(Ge(3), Le(6))) << "the first fish is some work, but not a chore";
    Grill(*this);
    Wait(0.5f);
    Shot("end");
    EXPECT_EQ(TextOf("txtMainMessage"), "No more fish left!");
    // With no fish left there is nothing to stay for, so only the way back is offered.
    EXPECT_FALSE(Find("btnStay"));
    Tap("BackToBoat_Popup/btnBack");
    ExpectBackOnDeck();

    // The bag is empty now, so the tap starts nothing and the character's bubble shows why.
    Tap("cookingBtn");
    Wait(0.2f);
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_THAT(Get("charBubbleRenderer").Get<SpriteRenderer>().sprite.Key(), HasSubstr("fish"));
}

TEST_F(Cooking, EndsWhenTheStoreIsFullAndKeepsTheOtherFish) {
    // Takes four of the store's five places. One more fish fills it, so of the two in the bag only
    // the first is cooked.
    for (int i = 0; i < 4; ++i)
        player.AddCookedMeat("fish_01", 1);
    ArriveWith({"fish_01", "fish_02"});
    EXPECT_EQ(CookWholeBag(*this), 1);
    ExpectBackOnDeck();
    EXPECT_THAT(Player().fishInBag, ElementsAre("fish_02"));

    // There is a fish to cook this time, but no room for its meat, and the bubble has to name that
    // reason.
    Tap("cookingBtn");
    Wait(0.2f);
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_THAT(Get("charBubbleRenderer").Get<SpriteRenderer>().sprite.Key(), HasSubstr("full"));
}

TEST_F(Cooking, LeavingTheBoardKeepsTheFishAndLeavingTheGrillLosesIt) {
    CookWith({"fish_01", "fish_02"});
    Tap("ScaleCleaning_Popup/btnBack");
    Wait(0.5f);
    EXPECT_FALSE(IsTappable("ScaleCleaning_Popup/btnBack"));
    const Vec2 resting = Knife();
    // A drag that would normally move the knife must leave it exactly in place while the question
    // is open.
    Drag(OnScreen(resting), OnScreen({4, -0.5f}), 0.5f);
    EXPECT_EQ(Knife(), resting);
    Tap("BackToBoat_Popup/btnBack");
    ExpectBackOnDeck();
    EXPECT_THAT(Player().fishInBag, SizeIs(2));

    StartCooking(*this);
    CleanFish(*this);
    // The fish has left the bag by now. Staying lets the grill run on, but leaving gives neither
    // the fish nor any meat back.
    TapWhenReady("Grilling_Popup/btnBack");
    TapWhenReady("btnStay");
    Wait(3);
    EXPECT_GT(Get("Grilling_Popup/smoke").Get<ParticleEmitter>().Count(), 0);
    EXPECT_TRUE(IsTappable("btnStop"));
    // The bar must be drawn above the fish again after the question has closed.
    EXPECT_GT(OrderOf("barArea"), OrderOf("fishBodyRenderer"));
    Tap("Grilling_Popup/btnBack");
    TapWhenReady("BackToBoat_Popup/btnBack");
    ExpectBackOnDeck();
    EXPECT_THAT(Player().fishInBag, ElementsAre("fish_02"));
    EXPECT_THAT(StoredMeat(), IsEmpty());

    EXPECT_EQ(CookWholeBag(*this), 1);
    EXPECT_THAT(StoredMeat(), ElementsAre(MeatOf("fish_02")));
}

TEST_F(Cooking, TheKnifeIsPickedUpOnlyByAPressOnItAndStaysOnScreen) {
    CookWith({"fish_01"});
    const Vec2 resting = Knife();
    // Starts three units beside the knife and passes over it, so a knife that could be caught in
    // passing would move.
    Drag(OnScreen(resting + Vec2{3, 0}), OnScreen(resting - Vec2{1, 0}), 0.3f);
    EXPECT_EQ(Knife(), resting);

    // The point of grip, 1.6 units below the knife's position. Adding it to the pointer's target
    // as well brings the knife's own position to that target.
    const Vec2 handle{0, -1.6f};
    Press(OnScreen(resting + handle));
    Move(OnScreen(Vec2{-4, 4} + handle));
    EXPECT_LT(Distance(Knife(), {-4, 4}), 0.01f);
    EXPECT_LT(Get("knifeInstance").Rotation(), 0);
    Move({Screen::Size().x - 1, 0});
    // The pointer is in the top right corner, but the knife stops half a unit inside the view on
    // both axes.
    EXPECT_LT(Distance(Knife(), Camera::Main->View().max - 0.5f), 0.01f);

    Move(OnScreen(Vec2{6, -1} + handle));
    Move(OnScreen(Vec2{-6, -1} + handle));
    Release();
    EXPECT_EQ(Fill("barFail"), 0) << "a stroke to the left scrapes nothing";
}

TEST_F(Cooking, AStrokeThatIsTooFastSkipsNothingButTearsAndCostsMeat) {
    CookWith({"fish_01"});
    // At this pace nothing tears, so both bars stay level. At 150 below, barSuccess falls behind.
    Stroke(*this, 39);
    EXPECT_GT(Fill("barSuccess"), 0.8f);
    EXPECT_EQ(Fill("barFail"), Fill("barSuccess"));

    CookWith({"fish_01"});
    Wait(0.6f);
    // The recorder outlives the launches, so it is cleared to count only this stroke's sounds.
    audio.voices.clear();
    Stroke(*this, 150);
    EXPECT_GT(Fill("barFail"), 0.8f);
    EXPECT_LT(Fill("barSuccess"), 0.8f);
    EXPECT_THAT(audio.Played(), Contains("effects/ouch").Times(1));
    while (Fill("barFail") < 1)
        Stroke(*this);
    // Read while the board is still there, before the grill takes over. The meat is this share of
    // the full amount, cut to a whole number: 0.75 of 10 would give 7.
    const float cleaned = Fill("barSuccess");
    Grill(*this);
    EXPECT_THAT(StoredMeat(), ElementsAre(static_cast<int>(cleaned * static_cast<float>(MeatOf("fish_01")))));
}

TEST_F(Cooking, TheCursorRunsFasterForMoreStarsAndTheZoneKeepsOffTheEnds) {
    CookWith({"fish_01"});
    CleanFish(*this);
    Wait(3);
    EXPECT_GT(Get("Grilling_Popup/smoke").Get<ParticleEmitter>().Count(), 0);
    const float barWidth = Get("barArea").Size().x;
    for (int stars = 1; stars <= 5; ++stars) {
        Scene::Find<Grilling_Popup>()->Setup({"fish_01", 1}, stars);
        Wait(0.25f);
        // A quarter of a second after the setup the cursor has reached 0.30 of the bar for one
        // star and 0.50 for five.
        EXPECT_NEAR(Get("cursor").AnchoredPosition().x / barWidth, 0.25f + 0.05f * static_cast<float>(stars), 0.001f);
        const Object& zone = Get("targetZone");
        EXPECT_THAT(zone.Size().x / barWidth, AllOf(Ge(0.15f), Le(0.3f)));
        // The position is the zone's left edge, so this keeps 30 units free at both ends of the
        // bar.
        EXPECT_THAT(zone.AnchoredPosition().x, AllOf(Ge(30), Le(barWidth - zone.Size().x - 30)));
        Wait(1);
    }
    // The last setup gave a meat value of 1, whose half would be 0 as a whole number.
    Grill(*this, false);
    EXPECT_THAT(StoredMeat(), ElementsAre(1)) << "a miss never leaves nothing";
}

TEST_F(Cooking, TheBannerMakesRoomAndLeavingIsReportedAndFollowedByAnInterstitial) {
    settings.options.noAds = false;
    CookWith({"fish_01", "fish_01"});
    Preferences::SetInt("ads_interval", 0);
    Shot("banner");
    EXPECT_NEAR(MiddleOf("AdBanner").x, Screen::Size().x / 2, 1);
    CleanFish(*this);
    EXPECT_NEAR(MiddleOf("AdBanner").x, Screen::Size().x / 2, 1);
    Grill(*this);
    TapWhenReady("ScaleCleaning_Popup/btnBack");
    TapWhenReady("BackToBoat_Popup/btnBack");
    // The banner is centred while cooking and must have gone back to the right quarter for the
    // deck.
    EXPECT_GT(MiddleOf("AdBanner").x, Screen::Size().x * 0.75f);
    // Counted from the tap on btnBack, the notice is still absent at 1.55 s and present at 1.7 s.
    Wait(1.55f);
    EXPECT_FALSE(IsOpen("AdBreak_Popup"));
    Wait(0.15f);
    EXPECT_TRUE(IsOpen("AdBreak_Popup"));
    TapWhenReady("AdOverlay/btnClose");
    Wait(0.5f);
    Quit();

    std::vector<std::string> reports;
    std::istringstream lines(dataFolder.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);)
        if (line.find("gameplay_cooking") != std::string::npos)
            reports.push_back(line);
    // The quote after the colon is optional, so the percentage may be written as a number or as a
    // string.
    const auto scaled = [](int percent) { return ContainsRegex(fmt::format("scale_cooking\":\"?{}", percent)); };
    // Fixes the order and the count as well: each fifth of the one cleaned fish is reported once,
    // then the grill, the way back and the interstitial.
    EXPECT_THAT(reports, ElementsAre(scaled(20), scaled(40), scaled(60), scaled(80), scaled(100),
                                     HasSubstr("grill_cooking"), HasSubstr("\"back\""), HasSubstr("back_check_int")));
}

TEST_F(Cooking, TheBackButtonDoesNothingOnceTheFishIsClean) {
    CookWith({"fish_01", "fish_01"});
    while (Fill("barFail") < 1)
        Stroke(*this);
    // Pressed by position, because Tap would throw if the button no longer took the touch.
    Press(MiddleOf("ScaleCleaning_Popup/btnBack"));
    Release();
    EXPECT_FALSE(IsOpen("BackToBoat_Popup"));
    // The second fish brings the board back, and the button has to work again with it.
    Grill(*this);
    EXPECT_EQ(State(), GameState::Scaling);
    EXPECT_TRUE(IsTappable("ScaleCleaning_Popup/btnBack"));
}

TEST_F(Cooking, TheQuestionSurvivesBeingReopenedWhileItCloses) {
    CookWith({"fish_01"});
    Tap("ScaleCleaning_Popup/btnBack");
    TapWhenReady("btnStay");
    // Pressed while the question is still fading out. The second that follows outlasts the fade,
    // so a late end of the first closing would show as a lower alpha or a missing popup.
    Tap("ScaleCleaning_Popup/btnBack");
    Wait(1);
    EXPECT_EQ(Get("BackToBoat_Popup").Get<CanvasGroup>().alpha, 1);
    Tap("BackToBoat_Popup/btnBack");
    ExpectBackOnDeck();
}

TEST_F(Cooking, OneOpeningOfTheQuestionGivesOneAnswer) {
    ArriveWith({});
    std::vector<std::string> answers;
    UIManager::Instance()->ShowPopup<BackToBoat_Popup>(true)->Setup(
        "?", true, DataBucket::CookingBackType::ManualBack, [&] { answers.emplace_back("back"); },
        [&] { answers.emplace_back("stay"); });
    // Raises the clicks directly, past the pointer, so that they arrive even when the closing
    // popup no longer takes touches. Only the first may be answered.
    for (const char* button : {"btnStay", "btnBack", "btnStay"})
        Get(fmt::format("BackToBoat_Popup/{}", button)).Get<Button>().onClick.Raise();
    EXPECT_THAT(answers, ElementsAre("stay"));
}

TEST_F(Cooking, TheSceneIsSortedAfreshWhenAPopupUnderItHasClosed) {
    for (const bool asksToLeave : {false, true}) {
        ArriveWith({"fish_01"});
        // Opened before the cooking popups so that it lies under them. Closing it shifts the order
        // of what is above, and the scene's sprites must follow.
        UIManager::Instance()->ShowPopup<PearlsUI_Popup>(false);
        StartCooking(*this);
        UIManager::Instance()->HidePopup<PearlsUI_Popup>();
        if (asksToLeave) {
            Tap("ScaleCleaning_Popup/btnBack");
            // The knife must be at least two steps below the question, which leaves an order free
            // between them.
            EXPECT_LT(OrderOf("knifeInstance"), OrderOf("BackToBoat_Popup") - 1);
            EXPECT_FALSE(IsTappable("ScaleCleaning_Popup/btnBack"));
            TapWhenReady("btnStay");
        }
        CleanFish(*this);
        // The cloth goes directly under the popup and the fish directly over the stove, with no
        // gap that another sprite could fall into.
        EXPECT_EQ(OrderOf("cookingBGVisual"), OrderOf("Grilling_Popup") - 1);
        EXPECT_EQ(OrderOf("fishBodyRenderer"), OrderOf("stove") + 1);
    }
}

TEST_F(Cooking, AnUnknownSpeciesIsThrownOutAndCookingGoesOn) {
    // Unknown names stand both before and after the real fish, so one is met at the start and the
    // other once a fish has been cooked.
    ArriveWith({"kraken", "fish_01", "selkie"});
    EXPECT_EQ(CookWholeBag(*this), 1);
    ExpectBackOnDeck();
    EXPECT_THAT(Player().fishInBag, IsEmpty());
    // Each removal logs an error, which has to be taken here for the test to pass its teardown.
    EXPECT_THAT(log.TakeErrors(), IsSupersetOf({ContainsRegex("Removed.*kraken"), ContainsRegex("Removed.*selkie")}));
}

TEST_F(Cooking, TheDemonstrationScrapesNothingAndTheOverridesServeOneFish) {
    CookWith({"fish_01", "fish_01", "fish_01"});
    auto& cleaning = *Scene::Find<ScaleCleaning_Popup>();
    auto& knife = *Scene::Find<KnifeController>();
    cleaning.ShowTutorialVisuals();
    cleaning.SetTutorialOverrideMeat(50);
    knife.SetTutorialMode(true);
    knife.PlayTutorialAnim({-4.5f, -1}, {4.5f, -1}, 3.25f);
    // Runs when btnStartTutorial is tapped and gives the knife back to the player; until then the
    // demonstration goes on.
    cleaning.ShowStartButton([&] {
        knife.SetTutorialMode(false);
        cleaning.HideTutorialVisuals();
    });
    Wait(4.3f);
    Shot("demonstration");
    // The knife is under way in the left half, so the empty bar shows that the demonstration moves
    // it without scraping.
    EXPECT_THAT(Knife().x, AllOf(Gt(-4), Lt(0)));
    EXPECT_EQ(Fill("barFail"), 0);
    Tap("btnStartTutorial");
    CleanFish(*this);
    Grill(*this, false);

    CleanFish(*this);
    auto& grilling = *Scene::Find<Grilling_Popup>();
    // Set on the grill and not on the board this time, so the miss that follows no longer halves
    // it.
    grilling.SetTutorialOverrideMeat(50);
    grilling.PlayAnim();
    Wait(3.5f);
    Shot("hint");
    Grill(*this, false);
    grilling.StopAnim();
    CookWholeBag(*this);
    // All but the last fish were missed on the grill: 50 set at the board is halved to 25, and 50
    // set at the grill is kept whole. The third gives its usual meat, so neither override outlasts
    // its fish.
    EXPECT_THAT(StoredMeat(), ElementsAre(25, 50, MeatOf("fish_01")));
}

} // namespace
