/*
 * Plays a new player's tutorial through the running game and checks what it shows, logs, reports
 * to analytics and saves. The shared fixture holds the waiting and checking helpers, while the
 * steps themselves are played by the functions in Moves, which take the fixture and must run in
 * the order of the lessons: opening, fishing, cooking, trading, upgrading. A test first sets its
 * options, then launches, then plays. Progress is judged from outside, by hints on the screen, by
 * log lines and by the events in the data folder. Parameterised fixtures repeat the walk for
 * consent and ad settings and for screen sizes.
 */
#include "Game/Gameplay/CoreLoop/BoatController.h"
#include "Game/Gameplay/Tutorial/TutorialManager.h"
#include "Playtest/GameTest.h"
#include "Playthrough/Moves/AdMoves.h"
#include "Playthrough/Moves/CookingMoves.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "Playthrough/Moves/TradingMoves.h"
#include "Playthrough/Moves/TutorialMoves.h"

#include <nlohmann/json.hpp>

#include <ranges>
#include <regex>
#include <sstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Tutorial : public GameTest {
protected:
    // Replaces the whole remote config, so the other two keys are written out again each time.
    // Doubled braces are fmt's escape for single ones, and a bool prints as true or false, which
    // is valid JSON as it stands. The tests call it ahead of Launch().
    void AllowAdsInOnboarding(bool allowed) {
        settings.remoteConfig = fmt::format(
            R"({{"hien_qc": true, "ads_interval": 20, "enable_interandbanner_in_onboarding": {}}})", allowed);
    }

    // Waits for a hint, which must then stay for as long as the player does nothing.
    void ExpectHint(std::string_view hint, std::string_view shot) {
        WaitUntil([&] { return Find(hint) != nullptr; });
        // The second look after the pause catches a hint that only flashes up: the wait above
        // would accept one visible for a single frame.
        Wait(1.2f);
        EXPECT_TRUE(Find(hint)) << shot;
        Shot(shot);
    }

    void ExpectCompleted() {
        // Exactly one, so a tutorial that completes twice fails as much as one that never does.
        EXPECT_EQ(log.Count("TUTORIAL COMPLETED!"), 1);
        EXPECT_TRUE(IsOpen("DailyReward_Popup"));
        EXPECT_FALSE(Player().isNewPlayer);
        for (const char* hint : {"tutJoystickHint", "tutUpgradeHint", "tutMeatHint"})
            EXPECT_FALSE(Find(hint)) << hint;
    }

    // Such as "catch_fish=1".
    std::vector<std::string> TutorialEvents() const {
        // Gives one entry for each known key of a tutorial_start event, in file order. dump()
        // keeps the JSON form, so the number 1 gives catch_fish=1 while the string True gives
        // feeding_fish="True", quotes included; expectations have to match that.
        std::vector<std::string> events;
        std::istringstream lines(dataFolder.Read("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            // Each line has to be a complete JSON object with an "event" key: parse() throws on
            // anything else, and reading a missing key of a const object is not allowed.
            const auto event = nlohmann::json::parse(line);
            for (const char* key : {"catch_fish", "processing_fish", "feeding_fish", "upgrade"})
                if (event["event"] == "tutorial_start" && event.contains(key))
                    events.push_back(fmt::format("{}={}", key, event[key].dump()));
        }
        return events;
    }

    // Casts and never touches the joystick, until the bag is full. Notes how many fish the last cast brought up.
    void FillBagWithoutSteering() {
        // The bag counts as full at 5 fish. The limit of 200 casts ends a run in which nothing
        // bites, and a failed ASSERT returns from this helper only, not from the test that called
        // it.
        for (int casts = 0; Player().GetFishCount() < 5; ++casts) {
            ASSERT_LT(casts, 200);
            const int before = Player().GetFishCount();
            TapWhenReady("fishingBtn");
            WaitUntil([&] { return State() == GameState::Idle; }, 120);
            // Overwritten by each cast. If casts bring up 2, 0 and 3 fish, the bag holds 5 and
            // this ends as 3.
            fishInLastCast = Player().GetFishCount() - before;
        }
    }
    int fishInLastCast = 0;

    // The tutorial's own lines of the log, without their colours.
    std::vector<std::string> TutorialLog() const {
        // Matches both the opening tag, whatever its attributes, and the closing one. Static, so
        // the pattern is compiled once.
        static const std::regex colour("</?color[^>]*>");
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines())
            if (line.find("[Tutorial] ") != std::string::npos || line.find("TUTORIAL COMPLETED") != std::string::npos)
                lines.push_back(std::regex_replace(line, colour, ""));
        return lines;
    }

    // The name of the step that the tutorial plays or played last, such as "Action_Fishing_Step3".
    std::string CurrentStep() const {
        // Kept in a local because the iterator found below points into it.
        const std::vector<std::string> lines = log.Lines();
        // Searches from the newest line back, since the log also holds the steps played before
        // this one.
        const auto playing = std::ranges::find_if(lines | std::views::reverse, [](const std::string& line) {
            return line.find("Playing Step") != std::string::npos;
        });
        // Before the first step there is no name. The empty string equals no step, so a caller
        // waiting for one simply goes on waiting.
        if (playing == lines.rend())
            return {};
        // The colour tags are still in these lines, so the name runs up to the next '<':
        // "Action_Fishing_Step3</color>" gives "Action_Fishing_Step3". With no tag behind it,
        // substr takes the rest of the line.
        const std::size_t name = playing->find("Action_");
        return playing->substr(name, playing->find('<', name) - name);
    }

    // Needs a player with fish in the bag whose fishing lesson is done. With buy false the
    // upgrades are closed without a purchase, which ends the tutorial only under the conditions
    // that the callers set up.
    void FinishFromCooking(bool buy = true) {
        Moves::LearnCooking(*this);
        Moves::LearnTrading(*this);
        Moves::LearnUpgrading(*this, buy);
        ExpectCompleted();
    }
};

// One way of beginning the game: the answer to the consent form, and whether the remote config
// allows ads during the tutorial.
struct Start {
    bool acceptConsent;
    bool adsInOnboarding;
};

class TutorialFrom : public Tutorial, public testing::WithParamInterface<Start> {};

TEST_P(TutorialFrom, AnEmptyFolderToTheDailyReward) {
    const Start start = GetParam();
    AllowAdsInOnboarding(start.adsInOnboarding);
    Launch();
    Moves::WatchOpening(*this, start.acceptConsent);
    // During the lessons the banner needs both the consent and the setting; one without the other
    // shows none.
    EXPECT_EQ(Find("AdBanner") != nullptr, start.acceptConsent && start.adsInOnboarding);
    Moves::LearnFishing(*this);
    // Read before cooking uses up the bag, because the processing_fish event is compared with this
    // number later.
    const int caught = Player().GetFishCount();
    // Without ads in onboarding, upgrades closed without a purchase end the tutorial at once.
    const bool buy = start.adsInOnboarding;
    FinishFromCooking(buy);

    // Once the tutorial is over the onboarding setting no longer counts, and consent alone
    // decides.
    EXPECT_EQ(Find("AdBanner") != nullptr, start.acceptConsent);
    std::vector<testing::Matcher<std::string>> events{
        StartsWith("catch_fish="), fmt::format("processing_fish={}", caught), R"(feeding_fish="True")"};
    // The upgrade event belongs to a purchase, so a player who closes the upgrades leaves three
    // events rather than four.
    if (buy)
        events.push_back(StartsWith("upgrade="));
    EXPECT_THAT(TutorialEvents(), testing::ElementsAreArray(events));
    // A scenario's last step starts the next one, whose first lines come before the end of the old one.
    const std::vector<std::string> lines{
        "[Tutorial] >>> START SCENARIO: Scenario_Fishing",
        "[Tutorial] Playing Step 0: Action_Fishing_Step1",
        "[Tutorial] Step 0 FINISHED.",
        "[Tutorial] Playing Step 1: Action_Fishing_Step2",
        "[Tutorial] Step 1 FINISHED.",
        "[Tutorial] Playing Step 2: Action_Fishing_Step3",
        "[Tutorial] Step 2 FINISHED.",
        "[Tutorial] Playing Step 3: Action_Fishing_Step4",
        "[Tutorial] >>> START SCENARIO: Scenario_Cooking",
        "[Tutorial] Playing Step 0: Action_Cooking_Step1",
        "[Tutorial] Step 3 FINISHED.",
        "[Tutorial] <<< END SCENARIO: Scenario_Fishing",
        "[Tutorial] Step 0 FINISHED.",
        "[Tutorial] Playing Step 1: Action_Cooking_Step2",
        "[Tutorial] Step 1 FINISHED.",
        "[Tutorial] Playing Step 2: Action_Cooking_Step3",
        "[Tutorial] Step 2 FINISHED.",
        "[Tutorial] Playing Step 3: Action_Cooking_Step4",
        "[Tutorial] >>> START SCENARIO: Scenario_Trading",
        "[Tutorial] Playing Step 0: Action_Trading_Step1",
        "[Tutorial] Step 0 FINISHED.",
        "[Tutorial] Playing Step 1: Action_Trading_Step2",
        "[Tutorial] Step 3 FINISHED.",
        "[Tutorial] <<< END SCENARIO: Scenario_Cooking",
        "[Tutorial] Step 1 FINISHED.",
        "[Tutorial] Playing Step 2: Action_Trading_Step3",
        "[Tutorial] Step 2 FINISHED.",
        "[Tutorial] Playing Step 3: Action_Trading_Step4",
        "[Tutorial] Step 3 FINISHED.",
        "[Tutorial] Playing Step 4: Action_Trading_Step5",
        "TUTORIAL COMPLETED!",
        "[Tutorial] Step 4 FINISHED.",
        "[Tutorial] <<< END SCENARIO: Scenario_Trading",
    };
    // Compares the whole list in order, so a missing, repeated or extra tutorial line fails too.
    EXPECT_THAT(TutorialLog(), testing::ElementsAreArray(lines));
}

// The connection drops and returns while the hand points at the joystick: the banner comes back only if the lesson
// showed it, and the lesson goes on.
TEST_P(TutorialFrom, ALostConnectionBringsBackOnlyTheBannerTheLessonShows) {
    const Start start = GetParam();
    AllowAdsInOnboarding(start.adsInOnboarding);
    Launch();
    Moves::WatchOpening(*this, start.acceptConsent);
    const bool banner = start.acceptConsent && start.adsInOnboarding;
    // Fatal, because the check after the reconnection means nothing unless the banner began in the
    // expected state.
    ASSERT_EQ(Find("AdBanner") != nullptr, banner);
    SetNetwork(false);
    Wait(2.1f);
    ASSERT_TRUE(IsOpen("Disconnect_Popup"));
    EXPECT_FALSE(Find("AdBanner"));
    SetNetwork(true);
    TapWhenReady("Disconnect_Popup/reconnectButton");
    WaitUntil([this] { return !IsOpen("Disconnect_Popup"); });
    // Gives a banner that should stay away the time to appear before the check below.
    Wait(1);
    Shot("reconnected");
    EXPECT_EQ(Find("AdBanner") != nullptr, banner);
    Moves::LearnFishing(*this);
    EXPECT_EQ(Find("AdBanner") != nullptr, banner);
}

INSTANTIATE_TEST_SUITE_P(, TutorialFrom,
                         testing::Values(Start{true, false}, Start{true, true}, Start{false, false},
                                         Start{false, true}),
                         [](const testing::TestParamInfo<Start>& start) {
                             // Builds names such as Accepted_AdsOff for Start{true, false}.
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique.
                             return fmt::format("{}_Ads{}", start.param.acceptConsent ? "Accepted" : "Declined",
                                                start.param.adsInOnboarding ? "On" : "Off");
                         });

// On the widest and the squarest screens that the game is laid out for.
class TutorialOn : public Tutorial, public testing::WithParamInterface<Vec2> {};

TEST_P(TutorialOn, AnAwkwardPlayerIsShownTheWayAtEveryWait) {
    // Set before Launch(), like the ad setting, so that the game starts at this size.
    settings.options.screenSize = GetParam();
    AllowAdsInOnboarding(true);
    Launch();
    Moves::WatchOpening(*this);
    ExpectHint("tutJoystickHint", "01-walk");
    Moves::WalkTo(*this, InteractionZoneType::Fishing);
    ExpectHint("tutFishingHint", "02-cast");

    // An empty cast without steering, and one with.
    Moves::Dive(*this);
    TapWhenReady("btnRetract");
    Moves::ReelIn(*this);
    ExpectHint("tutFishingHint", "03-unsteered");
    EXPECT_FALSE(Find("tutJoystickHint"));
    Moves::Dive(*this);
    Wait(0.5f);
    Shot("04-steer");
    Moves::Steer(*this, {1, 0});
    Release();
    Moves::ReelIn(*this);
    // The steps from here on rely on a steered cast that caught nothing; a lucky fish would
    // already have moved the lesson on, so the test stops.
    ASSERT_THAT(Player().fishInBag, IsEmpty());
    ExpectHint("tutFishingHint", "05-cast-again");
    Moves::LearnFishing(*this);

    Wait(4);
    Shot("06-grill-shown");
    Moves::ReachDeck(*this);
    Shot("07-to-the-grill");
    Moves::WalkTo(*this, InteractionZoneType::Cooking);
    ExpectHint("tutCookingHint", "08-cook");
    Moves::StartCooking(*this);
    Wait(4.3f);
    // The button must still be missing after 4.3 s and then come up by itself, which pins down
    // both ends of the delay.
    EXPECT_FALSE(Find("btnStartTutorial"));
    ExpectHint("btnStartTutorial", "09-demonstration");
    Tap("btnStartTutorial");
    Wait(5.5f);
    // The arrow is a reminder for an idle player: absent after 5.5 s, shown a little later, and
    // gone again at the first touch.
    EXPECT_FALSE(Find("tutFilledArrowImage"));
    Shot("10-own-turn");
    ExpectHint("tutFilledArrowImage", "11-reminder");
    Press({960, 1000});
    Release();
    EXPECT_FALSE(Find("tutFilledArrowImage"));
    Moves::CleanFish(*this);
    ExpectHint("Grilling_Popup/scaleTarget", "12-grill");
    Moves::Grill(*this, /*hit=*/false);
    // The missed hit on the grill shows in the value of the meat, 50 for this first piece.
    EXPECT_EQ(Player().cookedMeats.at(0)->meatValue, 50);
    Moves::CookWholeBag(*this);
    Wait(1);
    Moves::CloseAd(*this);

    // Walks off before feeding.
    Shot("13-to-the-hatch");
    Moves::WalkTo(*this, InteractionZoneType::Trading);
    ExpectHint("tutTradingHint", "14-serve");
    Tap("tradingBtn");
    ExpectHint("tutMeatHint", "15-tray");
    // Leaves with nobody served. The hint has to fall back from the tray to the serving button, or
    // the player would have no way on.
    Moves::LeaveTrading(*this);
    ExpectHint("tutTradingHint", "16-serve-again");
    Tap("tradingBtn");
    Moves::FeedCustomers(*this);
    ExpectHint("tutJoystickHint", "17-leave");
    Moves::LeaveTrading(*this);

    // Buys nothing and takes the pearls on offer, which does not end the tutorial.
    ExpectHint("tutUpgradeHint", "18-upgrade");
    Tap("Main_Popup/btnUpgrade");
    Wait(1);
    Shot("19-upgrades");
    TapWhenReady("Upgrade_Popup/btnClose");
    TapWhenReady("NotEnoughMoney_Popup/getMoneyBtn");
    Moves::WatchRewardedAd(*this);
    ExpectHint("tutUpgradeHint", "20-upgrade-again");
    // The second visit closes the upgrades without buying as well, and this time the tutorial
    // ends.
    Moves::LearnUpgrading(*this, /*buy=*/false);
    Wait(1);
    Shot("21-end");
    ExpectCompleted();
    // Two casts came up empty but only one catch_fish=0 is expected, and there is no upgrade
    // entry, as nothing was bought.
    EXPECT_THAT(TutorialEvents(), ElementsAre("catch_fish=0", StartsWith("catch_fish="), StartsWith("processing_fish="),
                                              StartsWith("feeding_fish=")));
}

INSTANTIATE_TEST_SUITE_P(, TutorialOn, testing::Values(Vec2{1920, 1080}, Vec2{2048, 1536}),
                         [](const testing::TestParamInfo<Vec2>& size) {
                             // Whole numbers print without a decimal point, giving 1920x1080,
                             // which keeps the name within the characters GoogleTest allows.
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

TEST_F(Tutorial, ABagFilledWithoutSteeringCountsAsACatch) {
    Launch();
    Moves::WatchOpening(*this);
    Moves::WalkTo(*this, InteractionZoneType::Fishing);
    FillBagWithoutSteering();
    // The full bag refuses a cast: the way on is a walk to the grill.
    ExpectHint("tutJoystickHint", "bag-full");
    EXPECT_FALSE(Find("tutFishingHint"));
    // Tapped all the same, to show that the state stays Idle and no cast begins.
    Tap("fishingBtn");
    Wait(1);
    ASSERT_EQ(State(), GameState::Idle);
    Moves::Steer(*this, {1, 0});
    Release();
    Wait(0.5f);
    FinishFromCooking();
    // The catch is reported once, with the fish of the last cast and not of the whole bag, while
    // all 5 go on to be processed.
    EXPECT_THAT(TutorialEvents(), ElementsAre(fmt::format("catch_fish={}", fishInLastCast), "processing_fish=5",
                                              R"(feeding_fish="True")", StartsWith("upgrade=")));
}

// A push below the threshold of stick input still moves the cook, past the steps that wait for it.
TEST_F(Tutorial, ACookWhoCreepsIntoAZoneEarlyIsNotStranded) {
    // Moves the cook to a local x with one weak push towards it. The distance is worked out anew
    // at each call: from -4 to 0.2 it starts at 4.2, so the push is 0.09 to the right, and it ends
    // within 0.05 of the target. The fishing hint also ends the walk, as the cook has then reached
    // the place.
    const auto creepTo = [&](float x) {
        const auto distance = [x] { return x - BoatController::Instance->GetCharacterLocalX(); };
        Moves::Steer(*this, {0.09f * Sign(distance()), 0});
        WaitUntil([&] { return std::abs(distance()) < 0.05f || Find("tutFishingHint"); }, 60);
        Release();
    };
    Launch();
    Moves::WatchOpening(*this);
    creepTo(-4);
    FillBagWithoutSteering();
    creepTo(0.2f);
    // A full push, unlike the creeping, so the step that waits for stick input can end with the
    // cook already at the grill.
    Moves::Steer(*this, {1, 0});
    Release();
    Wait(1);
    EXPECT_FALSE(Find("cookingBtn"));
    ExpectHint("tutCookingHint", "already-there");
    FinishFromCooking();
}

TEST_F(Tutorial, PearlsFromTheShopInPlaceOfAFeedingStillLeadOn) {
    Launch();
    Moves::WatchOpening(*this);
    Moves::LearnFishing(*this);
    Moves::LearnCooking(*this);
    Moves::WalkTo(*this, InteractionZoneType::Trading);
    // Opens the trading and goes from there to the shop, so the pearls come from a rewarded ad and
    // no customer is fed.
    Tap("tradingBtn");
    TapWhenReady("btnLinkToShop");
    TapWhenReady("Shop_Popup/get200PearlsBtn");
    Moves::WatchRewardedAd(*this);
    TapWhenReady("Shop_Popup/closeBtn");
    ExpectHint("tutJoystickHint", "after-the-shop");
    Moves::LeaveTrading(*this);
    Moves::LearnUpgrading(*this);
    ExpectCompleted();
}

TEST_F(Tutorial, AQuitAtAnyStepStartsItAfreshAndOneAfterItDoesNot) {
    constexpr float LOADING = 45;
    // Each stop goes on from the one before it, and is made when the step is under way. The first of the trading
    // steps and the fourth end without waiting.
    const std::vector<std::pair<std::string_view, std::function<void()>>> stops{
        {"Action_Fishing_Step1", [] {}},
        {"Action_Fishing_Step2", [] {}},
        {"Action_Fishing_Step3", [this] { Moves::WatchOpening(*this); }},
        {"Action_Fishing_Step4",
         [this] {
             Moves::Dive(*this);
             Moves::Steer(*this, {1, 0});
         }},
        {"Action_Cooking_Step1",
         [this] {
             Moves::CatchFish(*this);
             Moves::ReelIn(*this);
             Moves::LearnFishing(*this);
         }},
        {"Action_Cooking_Step2", [] {}},
        {"Action_Cooking_Step3", [this] { Moves::StartCooking(*this); }},
        {"Action_Cooking_Step4",
         [this] {
             TapWhenReady("btnStartTutorial");
             Moves::CleanFish(*this);
         }},
        {"Action_Trading_Step2",
         [this] {
             Moves::Grill(*this);
             Moves::CookWholeBag(*this);
             Wait(1);
             Moves::CloseAd(*this);
         }},
        {"Action_Trading_Step3",
         [this] {
             Moves::WalkTo(*this, InteractionZoneType::Trading);
             TapWhenReady("tradingBtn");
         }},
        {"Action_Trading_Step5",
         [this] {
             Moves::FeedCustomers(*this);
             WaitUntil([&] { return Find("tutJoystickHint") != nullptr; });
             Moves::LeaveTrading(*this);
         }},
        // With the knife bought, and the upgrades still open.
        {"Action_Trading_Step5",
         [this] {
             TapWhenReady("Main_Popup/btnUpgrade");
             TapWhenReady("Upgrade_Popup/btnUpgrade");
             // The step's name is the same as at the stop before, so waiting for the name would
             // pass at once; the knife's level shows that the purchase went through.
             WaitUntil([] { return Player().Level(UpgradeType::Knife) == 2; });
         }},
    };
    Launch();
    // Round n plays up to stop n and quits there. The extra round at the end has no stop left: it
    // only checks that the last quit, made with the knife bought, was forgotten as well.
    for (std::size_t quitAt = 0; quitAt <= stops.size(); ++quitAt) {
        WaitUntil(
            [&] {
                // The consent form or an ad can stand in the way of the tutorial, so each poll
                // clears them before it looks at the log.
                if (IsTappable("ConsentForm/btnAccept"))
                    Tap("ConsentForm/btnAccept");
                Moves::CloseAd(*this);
                // The log runs on across restarts, so the fourth launch, with quitAt 3, expects
                // the fourth start.
                return log.Count("START SCENARIO: Scenario_Fishing") == static_cast<int>(quitAt) + 1;
            },
            LOADING);
        // Nothing of the broken-off run may survive: no fish, meat or served customers, the
        // starting 100 pearls and the knife at level 1.
        EXPECT_TRUE(Player().isNewPlayer) << quitAt;
        EXPECT_EQ(Player().GetFishCount() + Player().GetMeatCount() + Player().currentCustomerIndex, 0) << quitAt;
        EXPECT_EQ(Player().pearls, 100) << quitAt;
        EXPECT_EQ(Player().Level(UpgradeType::Knife), 1) << quitAt;
        if (quitAt == stops.size())
            break;
        // Every launch begins afresh, so all the earlier stops are played again on the way to this
        // one.
        for (std::size_t i = 0; i <= quitAt; ++i) {
            stops[i].second();
            WaitUntil([&] { return CurrentStep() == stops[i].first; });
        }
        Restart();
    }
    Moves::PlayTutorial(*this);
    // Counted after a finished tutorial. The restart and a cast must leave it unchanged, the cast
    // giving a scenario the chance to start.
    const int starts = log.Count("START SCENARIO");
    Restart();
    Moves::ReachDeck(*this);
    Moves::Dive(*this);
    EXPECT_EQ(log.Count("START SCENARIO"), starts);
}

TEST_F(Tutorial, AnUnknownScenarioIsReported) {
    // A returning player has no tutorial under way, so the one error expected comes from the call
    // below.
    LaunchWith(ReturningPlayer());
    TutorialManager::Instance->PlayScenario("Scenario_Dancing");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Scenario Scenario_Dancing not found!")));
}

} // namespace
