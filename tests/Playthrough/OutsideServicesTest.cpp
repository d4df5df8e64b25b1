/*
 * Puts the game through consent, ads, a lost network, remote configuration and event logging, and
 * checks both what the player sees and what was logged. Settings are changed before a launch or
 * restart, while SetNetwork, Background and Foreground change the surroundings in the middle of
 * play. Requests are counted by log lines, so these tests depend on the exact wording of the
 * messages.
 */
#include "Game/Gameplay/CoreLoop/DataBucket.h"
#include "Game/UI/UIManager.h"
#include "Playtest/GameTest.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "TessalySDK/TY_Data.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class OutsideServices : public GameTest {
protected:
    // Waits just long enough for the check to finish, but does not expect it to succeed: some
    // tests call it while still offline.
    void Reconnect() {
        TapWhenReady("Disconnect_Popup/reconnectButton");
        Wait(2.1f);
    }
};

TEST_F(OutsideServices, DecliningIsRememberedAndNoAdIsEverRequested) {
    LaunchWith(ReturningPlayer());
    // Takes back the answer, so that the form comes up even for a player with a save.
    Preferences::SetInt(Platform::LocalConsent::ANSWER_KEY, Platform::LocalConsent::UNANSWERED);
    Wait(20);
    Shot("form");
    EXPECT_TRUE(Find("Loading_Screen")) << "the game waits for the answer";
    Tap("ConsentForm/btnDecline");
    Moves::ReachDeck(*this);

    // A restart, a return from the background and a reconnect are all occasions for loading ads,
    // so the zero count at the end covers each of them.
    Restart();
    Moves::ReachDeck(*this);
    Background();
    Foreground();
    SetNetwork(false);
    Wait(2.1f);
    SetNetwork(true);
    Reconnect();
    Wait(2.1f);
    TapWhenReady("btnShop");
    TapWhenReady("get200PearlsBtn");
    EXPECT_TRUE(IsOpen("NoAdsAvailable_Popup"));
    // Shows that the reconnect did succeed, so the missing requests are not merely due to being
    // offline.
    EXPECT_EQ(log.Count("Internet restored"), 1);
    EXPECT_EQ(log.Count("Start loading Ad") + log.Count("LoadAppOpenAd") + log.Count("Banner Created"), 0);
}

TEST_F(OutsideServices, TheAppOpenAdShowsAtLaterLaunchesAndOnAReturnButNotAfterItself) {
    LaunchWith(ReturningPlayer());
    Moves::ReachDeck(*this);
    EXPECT_TRUE(Find("AdBanner"));

    Restart();
    Wait(1.5f);
    ASSERT_TRUE(Find("AdOverlay"));
    EXPECT_FALSE(IsTappable("AdOverlay/btnClose"));
    // Coming back while the ad is still up must not queue another: once it is closed, the menu is
    // open. The same return with no ad up, further down, does bring one.
    Background();
    Foreground();
    Wait(2);
    Tap("AdOverlay/btnClose");
    Wait(3);
    EXPECT_TRUE(IsOpen("Main_Popup")) << "the ad cuts the loading short";

    Background();
    Foreground();
    Wait();
    EXPECT_TRUE(Find("AdOverlay"));
}

TEST_F(OutsideServices, LosingTheNetworkFreezesTheGameUntilAReconnectSucceeds) {
    LaunchWith(ReturningPlayer());
    Moves::ReachDeck(*this);
    SetNetwork(false);
    Wait(2.1f);
    Shot("offline");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Find("AdBanner"));

    Reconnect();
    EXPECT_TRUE(IsOpen("Disconnect_Popup"));
    SetNetwork(true);
    Tap("reconnectButton");
    // 1.9 and then 0.2 seconds bracket the end of the check: at 1.9 the button is still off, and
    // at 2.1 the popup has gone and time runs again.
    Wait(1.9f);
    Shot("checking");
    EXPECT_FALSE(IsTappable("reconnectButton"));
    Wait(0.2f);
    EXPECT_FALSE(IsOpen("Disconnect_Popup"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Find("AdBanner"));

    Wait(5);
    // Once at launch and once more after the reconnect.
    EXPECT_EQ(log.Count("Fetching Remote Config data"), 2);
    EXPECT_EQ(log.Count("(REWARDED) Start loading"), 2);
}

TEST_F(OutsideServices, AnOfflineLaunchStaysFrozenUntilBothTheFormAndThePopupHaveEnded) {
    SetNetwork(false);
    Launch();
    TapWhenReady("ConsentForm/btnAccept");
    Wait(20);
    Shot("offline");
    // The form has been answered, but the lost network alone must keep time stopped.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsOpen("Main_Popup"));

    SetNetwork(true);
    Reconnect();
    WaitUntil([this] { return IsOpen("Main_Popup"); }, 20);
    EXPECT_EQ(UIManager::Instance()->OpenPopups().front()->SortingOrder(), UIManager::POPUP_BASE_SORT_ORDER);
}

TEST_F(OutsideServices, ARemoteAnswerThatIsNoJsonObjectBringsBackTheDefaultsAndPlayGoesOn) {
    settings.remoteConfig = R"({"ads_interval": 5, "show_mrec_MAX": false})";
    LaunchWith(ReturningPlayer());
    Moves::ReachDeck(*this);
    EXPECT_EQ(TessalySDK::TY_Data::GetIntData("ads_interval"), 5);
    // Text that is no JSON, valid JSON that is an array, and an object cut short. The 5 read
    // beforehand proves that 120 is a default brought back and not a value that never changed.
    for (const char* answer : {"<html>", "[1]", R"({"ads_interval": 5)"}) {
        settings.remoteConfig = answer;
        Restart();
        Moves::ReachDeck(*this);
        EXPECT_EQ(TessalySDK::TY_Data::GetIntData("ads_interval"), 120) << answer;
        EXPECT_TRUE(TessalySDK::TY_Data::GetBoolData("show_mrec_MAX")) << answer;
        EXPECT_TRUE(Find("AdBanner")) << answer;
    }
    EXPECT_EQ(log.Count("No remote configuration: the answer is no JSON object"), 3);
    EXPECT_EQ(log.Count("Remote Config fetch failed"), 3);
}

TEST_F(OutsideServices, SimulatedOfflineNeverReconnectsAndAsksForNoConsent) {
    settings.options.simulateOffline = true;
    Launch();
    // The network itself is never switched off here; the option alone has to make the reconnect
    // fail.
    Reconnect();
    EXPECT_TRUE(IsOpen("Disconnect_Popup"));
    EXPECT_FALSE(Find("ConsentForm"));
}

TEST_F(OutsideServices, EventsReachTheirFilesWithTheirTypes) {
    settings.options.noAds = true;
    LaunchWith(ReturningPlayer());
    DataBucket::LogFishing_Slot(3);
    DataBucket::LogFishing_MaxDepth(3);
    DataBucket::LogCooking_Grill(true);
    DataBucket::LogCooking_Back(DataBucket::CookingBackType::BagFull);
    DataBucket::LogUpgrade_Type(DataBucket::UpgradeItem::Rod);
    // The slot is written as a number, but the depth as the string "3" and the bool as "True". The
    // whole file is compared, so the order of events and the final line break count too.
    EXPECT_EQ(dataFolder.Read("analytics.jsonl"), R"({"event":"gameplay_fishing","slot_fishing":3}
{"event":"gameplay_fishing","max_depth":"3"}
{"event":"gameplay_cooking","grill_cooking":"True"}
{"event":"gameplay_cooking","back":"Bag_full"}
{"event":"gameplay_upgrade","type_upgrade":"Rod"}
)");

    // 59.9 and 0.2 seconds make 60.1, so the event has to be written as the first minute is
    // completed, and not before.
    Wait(59.9f);
    EXPECT_THAT(dataFolder.Read("attribution.jsonl"), IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(dataFolder.Read("attribution.jsonl"),
                HasSubstr(R"({"event":"completed_level_1","time_spent":"1 min"})"));
}

} // namespace
