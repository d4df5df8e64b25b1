/*
 * Tests how ads are loaded, shown and answered for, with fakes in place of the ad network,
 * consent, attribution and analytics. The fixture launches and starts analytics; a test then sets
 * its switches, calls Start, raises the network's events by hand and compares what was loaded,
 * shown and answered. Raise runs a frame after its event, so the checks that follow it see the
 * outcome. Switches that affect the start have to be set before Start.
 */
#include "TessalySDK/Manager/UMPManager.h"
#include "TessalySDK/ServiceTest.h"
#include "TessalySDK/TY_Data.h"

namespace {

using enum AdEvent::Kind;
constexpr AdFormat INTER = AdFormat::Interstitial;
constexpr AdFormat REWARDED = AdFormat::Rewarded;

class Mediation : public ServiceTest {
protected:
    Mediation() {
        Launch();
        StartAnalytics();
        // Keeps the interval out of the way; the test about it sets its own.
        Preferences::SetInt("ads_interval", 0);
        Ads().game.showNoAdNotice = [this] { ++noAdNotices; };
    }

    static MediationManager& Ads() { return *MediationManager::Instance(); }

    // The 0.2 seconds are 12 frames, in which the first loads are asked for.
    void Start() {
        Ads().InitializeMediation();
        Run(0.2f);
    }
    // For the unit that was last asked to load.
    void Raise(AdFormat format, AdEvent::Kind kind) {
        // Needs at least one load of that format, since back() on an empty list is undefined.
        mediation.Raise(format, kind, {mediation.loads[format].back()});
        RunFrames();
    }
    void ShowInterstitial() {
        Ads().ShowInterstitials(Scene::Root(), [this](bool shown) { answers.push_back(shown); });
    }
    void ShowRewarded() {
        Ads().ShowRewarded(Scene::Root(), [this](bool earned) { answers.push_back(earned); });
    }

    // One entry for each answer, so comparing the list also shows a callback that ran twice or not
    // at all.
    std::vector<bool> answers;
    int noAdNotices = 0;
};

TEST_F(Mediation, StartAfterAConsentErrorWithTheRealAnswerAndTheWaterfallsInUse) {
    struct Case {
        std::optional<std::string> updateError, formError;
        bool allowsAds;
    };
    // The third case has an error although ads are allowed, which tells the real consent answer
    // apart from a plain "no" after any error.
    for (const Case& c : {Case{"offline", {}, false}, {{}, "broken", false}, {"offline", {}, true}}) {
        consent.updateError = c.updateError;
        consent.formError = c.formError;
        consent.allowsAds = c.allowsAds;
        Launch();
        StartAnalytics();
        // With this switch off the interstitials start at i2, while a test below, which leaves it
        // alone, shows i1.
        Preferences::SetInt("enable_bidfloor_interstitial", 0);
        UMPManager::Instance->InitUMP([] { Ads().InitializeMediation(); }, {}, {});
        Run(0.2f);
        EXPECT_EQ(mediation.hasConsent, c.allowsAds);
        EXPECT_EQ(mediation.parameters["disable_b2b_ad_unit_ids"], "i2,r1,r2");
        EXPECT_THAT(mediation.loads[INTER], ElementsAre("i2"));
        EXPECT_THAT(mediation.loads[REWARDED], ElementsAre("r1"));
        // Taking the one expected error also keeps TearDown from failing on it.
        EXPECT_EQ(log.TakeErrors().size(), 1U);
    }
}

TEST_F(Mediation, TheWaterfallTriesEachUnitThenBacksOffInRealTimeUntilAnAdCloses) {
    Start();
    // Holds game time still, so the retries below can only come from real time.
    TimeFreeze freeze;
    freeze.Hold();
    for (const AdFormat format : {INTER, REWARDED}) {
        std::vector<std::string>& loads = mediation.loads[format];
        const std::string first = loads.front();
        // The first failure moves on to the second unit and the next one ends the round. The retry
        // is then looked for just before and just after the delay: for 4 seconds, at about 3.9 and
        // 4.1.
        const auto expectBackOff = [&](float delay) {
            Raise(format, LoadFailed);
            EXPECT_NE(loads.back(), first);
            Raise(format, LoadFailed);
            Run(delay - 0.1f);
            EXPECT_NE(loads.back(), first) << delay;
            Run(0.2f);
            EXPECT_EQ(loads.back(), first) << delay;
        };
        // The delay doubles up to 64 seconds and then stays there.
        for (const float delay : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f})
            expectBackOff(delay);
        // One failure leaves the second unit loading. The closing ad must go straight back to the
        // first unit and also reset the delay, which the following 2 seconds prove.
        Raise(format, LoadFailed);
        Raise(format, Hidden);
        EXPECT_EQ(loads.back(), first);
        expectBackOff(2);
    }
}

TEST_F(Mediation, InterstitialsKeepTheIntervalAfterTheStartAnInterstitialAndARewardedAd) {
    Preferences::SetInt("ads_interval", 30);
    Start();
    // The ad is loaded from the beginning, so only the interval of 30 seconds can hold it back:
    // not ready after 29, ready after 30.1.
    const auto expectPause = [this] {
        Raise(INTER, Loaded);
        Run(29);
        EXPECT_FALSE(Ads().IsInterReady());
        Run(1.1f);
        EXPECT_TRUE(Ads().IsInterReady());
    };
    expectPause();
    ShowInterstitial();
    Raise(INTER, Hidden);
    expectPause();
    Raise(REWARDED, Loaded);
    // Showing the rewarded ad begins a new interval by itself; its Hidden event is not raised
    // here.
    ShowRewarded();
    expectPause();
}

TEST_F(Mediation, AnInterstitialFollowsTheNoticeAndAnswersOnceItIsClosed) {
    std::function<void()> noticeHidden;
    // Keeps the callback instead of calling it, so the test decides when the notice goes away.
    // Returning true makes the ad wait for that.
    Ads().game.showAdBreakNotice = [&](const std::function<void()>& onHidden) {
        noticeHidden = onHidden;
        return true;
    };
    Start();
    // Answers false at once, as no ad is loaded, and must not bring up the notice.
    ShowInterstitial();
    EXPECT_FALSE(noticeHidden) << "nothing is loaded";

    Raise(INTER, Loaded);
    ShowInterstitial();
    EXPECT_FALSE(MediationManager::IsShowingAds());
    noticeHidden();
    EXPECT_TRUE(MediationManager::IsShowingAds());
    EXPECT_THAT(mediation.showing, ElementsAre("i1"));
    EXPECT_THAT(answers, ElementsAre(false));

    Raise(INTER, Hidden);
    // The repeated event must not produce a second answer.
    Raise(INTER, Hidden);
    EXPECT_FALSE(MediationManager::IsShowingAds());
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Mediation, OnlyTheFirstTwentyInterstitialsAreNumbered) {
    // With 19 counted already, the first event is the 20th and gets a numbered name besides the
    // plain one. The 21st gets the plain name alone.
    TY_Data::SetAFInterDisplayedTime(19);
    Start();
    Raise(INTER, Displayed);
    Raise(INTER, Displayed);
    EXPECT_THAT(attribution.names,
                ElementsAre("af_inters_displayed", "af_inters_displayed_20_times", "af_inters_displayed"));
}

TEST_F(Mediation, ARewardedAdAnswersByHowItEnds) {
    struct Case {
        std::vector<AdEvent::Kind> events;
        std::vector<bool> answers;
        int notices;
    };
    Start();
    // The reward counts whether it comes before or after the closing. Closing without one gives no
    // answer, while a failed display answers false and shows the notice.
    for (const Case& c : {Case{{RewardReceived, Hidden}, {true}, 0},
                          {{Hidden, RewardReceived}, {true}, 0},
                          {{Hidden}, {}, 0},
                          {{DisplayFailed}, {false}, 1}}) {
        // The notices are not reset with the answers, so the case that adds one has to come last.
        answers.clear();
        Raise(REWARDED, Loaded);
        ShowRewarded();
        EXPECT_TRUE(MediationManager::IsShowingAds());
        for (const AdEvent::Kind kind : c.events)
            Raise(REWARDED, kind);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(noAdNotices, c.notices);
        EXPECT_FALSE(MediationManager::IsShowingAds());
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("(REWARDED) Display failed")));
    // After the failed display, the latest load is for the second unit.
    EXPECT_EQ(mediation.loads[REWARDED].back(), "r2");
}

TEST_F(Mediation, ACallbackThatThrowsOrHasLostItsOwnerDisturbsNothing) {
    Start();
    Raise(REWARDED, Loaded);
    Ads().ShowRewarded(Scene::Root(), [](bool) { throw std::runtime_error("oops"); });
    Raise(REWARDED, RewardReceived);
    // The message has to be logged below the error level, because TearDown fails on an error that
    // was not taken.
    EXPECT_EQ(log.Count("[Rewarded] Exception when invoking callback: oops"), 1);

    Raise(REWARDED, Loaded);
    Object& owner = Scene::Root().AddChild("owner");
    Ads().ShowRewarded(owner, [](bool) { ADD_FAILURE(); });
    // The frame that follows lets the destruction take effect before the reward arrives. The
    // callback must then stay silent, yet the ad must still count as over.
    owner.Destroy();
    RunFrames();
    Raise(REWARDED, RewardReceived);
    EXPECT_FALSE(MediationManager::IsShowingAds());
}

TEST_F(Mediation, TheSwitchesGateEveryFormat) {
    Start();
    Raise(INTER, Loaded);
    Raise(REWARDED, Loaded);
    // Turned off alone first, then back on, so that the second ShowMrec is held back by hien_qc
    // and nothing else.
    Preferences::SetInt("show_mrec_MAX", 0);
    Ads().ShowMrec(true);
    Preferences::SetInt("show_mrec_MAX", 1);
    Preferences::SetInt("hien_qc", 0);
    Ads().ShowMrec(true);
    Ads().ShowBanner(true);
    Ads().UpdateBannerPosition(AdScreenPosition::TopCenter);
    ShowInterstitial();
    ShowRewarded();
    // Without ads the reward is granted outright, which is the final true among the answers.
    Ads().game.isNoAds = [] { return true; };
    ShowRewarded();
    EXPECT_THAT(mediation.showing, IsEmpty());
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_EQ(noAdNotices, 0);
}

TEST_F(Mediation, NoFormatStartsWhileTheMasterSwitchIsOff) {
    // Set before Start, as it must keep even the first loads from happening. Unlike hien_qc in the
    // test above, it leads to the notice when a rewarded ad is asked for.
    TY_Data::SetMediationEnableAd(false);
    Start();
    Ads().ReloadAllAds();
    ShowRewarded();
    EXPECT_THAT(mediation.loads, IsEmpty());
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(noAdNotices, 1);
}

TEST_F(Mediation, OneViewOfAFormatShowsAndTheBannerRemembersWhere) {
    Start();
    EXPECT_THAT(mediation.views, ElementsAre("low", "high", "m1", "m2")) << "bad placements are skipped";
    EXPECT_EQ(log.Count("Duplicate Banner ID: low. Skipping TopLeft."), 1);
    Ads().ShowBanner(true);
    Ads().ShowMrec(true);
    EXPECT_THAT(mediation.showing, ElementsAre("low", "m1"));

    // Both moves happen without a frame between them, and still only one banner may be left
    // showing.
    Ads().UpdateBannerPosition(AdScreenPosition::TopCenter);
    Ads().UpdateBannerPosition(AdScreenPosition::TopRight);
    Ads().UpdateMrecPosition(AdScreenPosition::CenterLeft);
    EXPECT_THAT(mediation.showing, ElementsAre("high", "m2"));

    Ads().ShowBanner(false);
    Ads().ShowMrec(false);
    // A view that finishes loading while its format is hidden must stay hidden. The banner is
    // named outright because Raise would pick whichever was asked for last.
    mediation.Raise(AdFormat::Banner, Loaded, {"high"});
    Raise(AdFormat::Mrec, Loaded);
    EXPECT_THAT(mediation.showing, IsEmpty());
    // Comes back as "high", where it was moved to, and not as "low", where it began.
    Ads().ShowBanner(true);
    EXPECT_THAT(mediation.showing, ElementsAre("high"));
}

TEST_F(Mediation, RevenueIsReportedAtOnceAndItsAnalyticsEventWaitsForTheService) {
    // Launches again without StartAnalytics, which undoes the fixture's start and leaves the
    // analytics event waiting.
    Launch();
    mediation.Raise(AdFormat::Banner, RevenuePaid, {"low", "N", "BANNER", "deck", 0.0012});
    RunFrames();
    EXPECT_THAT(analytics.names, IsEmpty());
    ASSERT_EQ(attribution.revenues.size(), 1U);
    EXPECT_EQ(attribution.revenues[0].amount, 0.0012);
    EXPECT_EQ(attribution.revenues[0].values,
              (EventValues{{"ad_unit", "low"}, {"ad_type", "BANNER"}, {"placement", "deck"}}));

    StartAnalytics();
    EXPECT_THAT(analytics.names, ElementsAre("ad_impression"));
    EXPECT_THAT(analytics.lastParameters,
                testing::IsSupersetOf(EventParameters{{"ad_source", "N"}, {"value", 0.0012}, {"currency", "USD"}}));
}

TEST_F(Mediation, AnMrecLogsItsRevenueWithWhatTheNetworkSaysOfTheImpression) {
    Start();
    // The three events cover a described impression, one worth nothing and one without a
    // description.
    mediation.Raise(AdFormat::Mrec, RevenuePaid, {"m1", "N", "MREC", "deck", 0.002, "creative 7, CenterRight"});
    mediation.Raise(AdFormat::Mrec, RevenuePaid, {"m2", "N", "MREC", "deck", 0, "creative 8"});
    mediation.Raise(AdFormat::Mrec, RevenuePaid, {"m3", "N", "MREC", "deck", 0.004, ""});
    RunFrames();
    EXPECT_EQ(log.Count("MREC Revenue: m1 | Value: 0.002 creative 7, CenterRight"), 1);
    EXPECT_EQ(log.Count("MREC Revenue event but value is 0 | AdUnit: m2"), 1);
    const std::vector<std::string> lines = log.Lines();
    const auto undescribed = std::ranges::find_if(
        lines, [](const std::string& line) { return line.find("MREC Revenue: m3") != std::string::npos; });
    ASSERT_NE(undescribed, lines.end());
    // Checks the end of the line, since Count would also accept trailing text, such as a space
    // left by the empty description.
    EXPECT_THAT(*undescribed, testing::EndsWith("MREC Revenue: m3 | Value: 0.004"));
}

TEST_F(Mediation, AnotherScreenSizeQuitsOnlyOnceAdsHaveStarted) {
    // The same kind of change comes before and after Start, so only the start of the ads can
    // explain the different outcome.
    runtime->SetScreen({.size = {1280, 720}});
    RunFrames();
    Start();
    EXPECT_FALSE(runtime->IsQuitRequested());
    runtime->SetScreen({.size = {720, 1280}});
    RunFrames();
    EXPECT_TRUE(runtime->IsQuitRequested());
}

} // namespace
