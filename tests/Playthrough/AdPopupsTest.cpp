/*
 * Checks when the game shows advertisements, what they pay and what they must not cover. Each test
 * starts from a returning player's save, walks to the deck and then opens popups as a player does.
 * Many waits belong to the assertion: they stop just before or just after something is due, so a
 * change to a popup's timing shows up here. Results are read from the running game, the save file
 * and the logs in the data folder.
 */
#include "Game/UI/Popups/NotEnoughMoney_Popup.h"
#include "Game/UI/UIManager.h"
#include "Game/Utils/Audio/MusicController.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Game/Utils/Vibration.h"
#include "Playtest/GameTest.h"
#include "Playtest/Sight.h"
#include "Playthrough/Moves/DeckMoves.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AdPopups : public GameTest {
protected:
    void LaunchToDeck() {
        LaunchWith(ReturningPlayer());
        Moves::ReachDeck(*this);
        Preferences::SetInt("ads_interval", 0);
    }
    // Closes the ad after the given time, whether or not it has reached its end. In the shop 4.8 s
    // earn nothing and 5 s earn the pearls.
    void WatchAd(std::string_view button, float seconds) {
        TapWhenReady(button);
        Wait(seconds);
        Tap("AdOverlay/btnClose");
    }
};

TEST_F(AdPopups, TheShopPaysForEachAdWatchedToItsEndAndAQuitDuringTheFlightKeepsThePearls) {
    LaunchToDeck();
    const int before = Player().pearls;
    TapWhenReady("btnShop");
    WatchAd("get200PearlsBtn", 4.8f);
    // Leaves time for a reward that should not come to show itself.
    Wait(1);
    EXPECT_EQ(Player().pearls, before);

    WatchAd("get200PearlsBtn", 5);
    EXPECT_TRUE(IsOpen("PearlsUI_Popup"));
    Wait(4);
    EXPECT_THAT(Popups(), ElementsAre("Main_Popup", "Shop_Popup"));

    WatchAd("get200PearlsBtn", 5);
    // The second reward is still on its way to the counter here. Two ads of 200 pearls were
    // watched to the end, so the file must hold 400 more.
    Quit();
    EXPECT_EQ(SavedPlayer().pearls, before + 400);
}

TEST_F(AdPopups, WithoutAnAdThePlayerIsToldAndCanTryAgainLater) {
    LaunchWith(ReturningPlayer());
    // Belongs to this launch, so it cannot be set earlier. No frame has run yet, so no ad has been
    // asked for.
    HouseAds().hasFill = false;
    Moves::ReachDeck(*this);
    // Takes the banner's error out of the log, or the teardown would fail the test.
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Banner failed to load")));
    TapWhenReady("btnShop");
    TapWhenReady("get200PearlsBtn");
    Wait(1);
    Shot("notice");
    Tap("NoAdsAvailable_Popup/closeButton");

    HouseAds().hasFill = true;
    Wait(17);
    Tap("get200PearlsBtn");
    EXPECT_TRUE(Find("AdOverlay"));
}

TEST_F(AdPopups, TheMapIsFollowedByTheNoticeAndAnInterstitialThatPausesTheGame) {
    LaunchToDeck();
    TapWhenReady("btnMap");
    TapWhenReady("Map_Popup/closeBtn");
    // Counted from the tap that closes the map, there is no notice at 0.45 s and no ad at 2.5 s,
    // but at 2.7 s the ad is there.
    Wait(0.45f);
    EXPECT_FALSE(IsOpen("AdBreak_Popup"));
    Wait(2.05f);
    EXPECT_FALSE(Find("AdOverlay"));
    Wait(0.2f);
    ASSERT_TRUE(Find("AdOverlay"));

    const double gameTime = Time::Now();
    Wait(2);
    // Compared exactly, since the frames go on under the ad but game time must not move at all.
    EXPECT_EQ(Time::Now(), gameTime);
    Tap("AdOverlay/btnClose");
    Wait(1);
    EXPECT_TRUE(IsTappable("btnMap"));
    EXPECT_THAT(dataFolder.Read("attribution.jsonl"), HasSubstr("af_inters_displayed_1_times"));
}

TEST_F(AdPopups, RefusingTheOfferEndsOnboardingAndBringsAnInterstitialButTakingItDoesNeither) {
    LaunchToDeck();
    // The saved player is past onboarding, so this puts it back to give the refusal something to
    // end.
    Player().isNewPlayer = true;
    int endings = 0;
    const Subscription<OnTutEndEvent> listening([&](const OnTutEndEvent&) { ++endings; });

    UIManager::Instance()->ShowPopup<NotEnoughMoney_Popup>(true);
    WatchAd("getMoneyBtn", 5);
    Wait(6);
    EXPECT_THAT(Popups(), ElementsAre("Main_Popup"));
    EXPECT_FALSE(Find("AdOverlay"));
    EXPECT_EQ(endings, 0);

    UIManager::Instance()->ShowPopup<NotEnoughMoney_Popup>(true);
    Wait(1.4f);
    Shot("offer");
    // The close button is held back at first: it is absent after 1.4 s, and the next line waits
    // for it.
    EXPECT_FALSE(Find("NotEnoughMoney_Popup/closeBtn"));
    TapWhenReady("NotEnoughMoney_Popup/closeBtn");
    EXPECT_EQ(endings, 1);
    // EndsWith also fixes the order: this is the last report before the ad is closed, and the one
    // for the interstitial is the last after it.
    EXPECT_THAT(dataFolder.Read("analytics.jsonl"), testing::EndsWith("\"NEM_Check\"}\n"));
    TapWhenReady("AdOverlay/btnClose");
    EXPECT_THAT(dataFolder.Read("analytics.jsonl"), testing::EndsWith("\"NEM_Check_Inter\"}\n"));
}

TEST_F(AdPopups, TheSettingsSwitchesActAtOnceAndAreSaved) {
    LaunchToDeck();
    MusicController::PlayMusic(MusicType::AboveSea_Music);
    TapWhenReady("btnSetting");
    Wait(2.5f);
    EXPECT_FALSE(Find("Settings_Popup/closeBtn"));
    EXPECT_EQ(audio.Audible("music/"), 1);
    Tap("musicBtn");
    EXPECT_EQ(audio.Audible("music/"), 0);
    Tap("vibrationBtn");
    EXPECT_FALSE(Vibration::IsEnabled());

    // Three taps follow this count, and only the first may add a voice.
    const auto voices = audio.voices.size();
    Tap("soundBtn");
    // The second tap on this switch turns it on again, so the save holds true for it and false for
    // the sound and the music.
    Tap("vibrationBtn");
    TapWhenReady("Settings_Popup/closeBtn");
    EXPECT_EQ(audio.voices.size(), voices + 1) << "only the click that turned the sound off";
    EXPECT_FALSE(Find("AdMrec"));

    Quit();
    EXPECT_FALSE(SavedPlayer().isSound);
    EXPECT_FALSE(SavedPlayer().isMusic);
    EXPECT_TRUE(SavedPlayer().isVibration);
}

TEST_F(AdPopups, NoPanelLeavesTheScreenOrLiesUnderAnAd) {
    // The shapes are 16:9, 20:9 and 4:3.
    for (const Vec2& size : {Vec2{1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        settings.options.screenSize = size;
        // The preferences would carry over from the round before, as LaunchWith replaces only the
        // player's file. The game has quit by now, so it cannot write them back.
        std::filesystem::remove(dataFolder.Path() / "preferences.json");
        LaunchToDeck();
        for (const std::string name : {"Setting", "Shop", "Map"}) {
            TapWhenReady("btn" + name);
            Wait(3.5f);
            Shot(fmt::format("{}-{}", name, size.x));
            Scene::Walk(Get("mainPanelRect"), [&](const Object& part) {
                const Rect box = Sight::BoxOf(part);
                // The union with the screen equals the screen only if the box lies wholly inside
                // it.
                EXPECT_EQ(box.United({{}, size}), (Rect{{}, size})) << Sight::PathOf(part);
                // Either ad may be absent, in which case Find gives null and the check passes.
                for (const Object* ad : {Find("AdBanner"), Find("AdMrec")})
                    EXPECT_FALSE(ad && box.Overlaps(Sight::BoxOf(*ad))) << Sight::PathOf(part) << size.x;
            });
            Tap("closeBtn");
        }
        Quit();
    }
}

} // namespace
