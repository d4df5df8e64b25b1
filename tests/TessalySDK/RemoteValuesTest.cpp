/*
 * Tests the services around the ads: the singleton's life, remote values and their defaults,
 * analytics events and the consent step. A test sets up the fake server, table or consent first,
 * then launches and starts analytics, since the values are fetched during that start. Several
 * tests launch again within a loop, so that each case begins afresh.
 */
#include "TessalySDK/Manager/SDKManager.h"
#include "TessalySDK/Manager/UMPManager.h"
#include "TessalySDK/ServiceTest.h"
#include "TessalySDK/TY_Data.h"

using Singleton = EngineTest;
using RemoteValues = ServiceTest;
using AnalyticsEvents = ServiceTest;
using ConsentStep = ServiceTest;

TEST_F(Singleton, IsFoundOrMadeOnceAndNeverAgainAfterItsEnd) {
    const Ref<FirebaseManager> made = FirebaseManager::Instance();
    EXPECT_EQ(made->Host().Name(), "FirebaseManager");
    // Forgets the stored instance while its object lives on, so the next call has to find that
    // object again instead of making another.
    FirebaseManager::Reset();
    EXPECT_EQ(FirebaseManager::Instance(), made);

    // Once the object is gone no new one is made in this run, and reading a value gives false.
    // Only a relaunch allows another.
    made->Host().Destroy();
    RunFrames();
    EXPECT_FALSE(FirebaseManager::Instance());
    EXPECT_FALSE(TY_Data::GetBoolData("hien_qc"));

    Relaunch();
    EXPECT_TRUE(FirebaseManager::Instance());
}

TEST_F(RemoteValues, FollowTheServerAndFallBackToTheDefaultsWhenAFetchFails) {
    // A number is cut to an integer when read, so 12.9 becomes 12.
    remoteConfig.server = {{"ads_interval", {.number = 12.9}}, {"show_open_ads_first_open", {.boolean = true}}};
    Launch();
    EXPECT_FALSE(TY_Data::GetBoolData("hien_qc"));
    EXPECT_EQ(log.Count("Key hien_qc not found!"), 1);

    std::vector<bool> fetches;
    FirebaseManager::OnRemoteConfigFetched->Add(Scene::Root(), [&](bool isRemote) { fetches.push_back(isRemote); });
    StartAnalytics();
    EXPECT_TRUE(FirebaseManager::IsReady());
    EXPECT_EQ(TY_Data::GetIntData("ads_interval"), 12);
    EXPECT_TRUE(TY_Data::GetBoolData("show_open_ads_first_open"));
    // A fetch that succeeds does not fill in missing keys: this one stays false although its
    // default, seen below, is true.
    EXPECT_FALSE(TY_Data::GetBoolData("hien_qc")) << "the server lacks it";

    // Without a server the fetch fails, and the defaults replace even values that were fetched
    // before, so 12 becomes 120.
    remoteConfig.server.reset();
    FirebaseManager::Instance()->FetchRemoteData();
    RunFrames();
    EXPECT_EQ(TY_Data::GetIntData("ads_interval"), 120);
    EXPECT_TRUE(TY_Data::GetBoolData("hien_qc"));
    EXPECT_THAT(fetches, ElementsAre(true, false));
}

TEST_F(RemoteValues, NumbersOutsideTheIntegerRangeAreClamped) {
    // Fractions are cut towards zero, so -2.7 gives -2, and NaN gives 0. Converting such values
    // directly would be undefined in C++.
    for (const auto& [number, stored] : {std::pair{1e30, INT_MAX}, {-1e30, INT_MIN}, {-2.7, -2}, {NAN, 0}}) {
        remoteConfig.server = {{"ads_interval", {.number = number}}};
        Launch();
        StartAnalytics();
        EXPECT_EQ(TY_Data::GetIntData("ads_interval"), stored) << number;
    }
}

TEST_F(RemoteValues, ADefaultThatDoesNotParseCostsOnlyItsOwnRow) {
    // The first row starts like a number but has text after it, so it is refused as a whole. The
    // two rows after it must still be applied.
    content.Write(TABLE, R"({"data": [{"variableName": "n", "type": "NUMBER", "defaultValue": "12 s"},
                                      {"variableName": "b", "type": "BOOLEAN", "defaultValue": "TRUE"},
                                      {"variableName": "s", "type": "STRING", "defaultValue": "text"}]})");
    Launch();
    StartAnalytics();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Failed to apply local default for n")));
    // The refused row reads as 0 and logs that it is not an integer.
    EXPECT_EQ(TY_Data::GetIntData("n"), 0);
    EXPECT_EQ(log.Count("is not an integer"), 1);
    EXPECT_TRUE(TY_Data::GetBoolData("b"));
    EXPECT_EQ(TY_Data::GetStringData("s"), "text");
}

TEST_F(RemoteValues, ReadinessNeedsTheServiceButNotTheTable) {
    // The defaults still load without the service, so having values does not mean being ready.
    analytics.available = false;
    Launch();
    StartAnalytics();
    EXPECT_FALSE(FirebaseManager::IsReady());
    EXPECT_TRUE(TY_Data::GetBoolData("hien_qc"));

    analytics.available = true;
    // Removed before the launch, so that the start finds no table; readiness then depends on the
    // service alone.
    std::filesystem::remove(content.Path() / TABLE);
    Launch();
    StartAnalytics();
    EXPECT_TRUE(FirebaseManager::IsReady());
    EXPECT_EQ(log.Count("Remote Config not set"), 1);
}

TEST_F(AnalyticsEvents, WaitForTheServiceAndAreSentOnce) {
    Launch();
    SDKManager::AddTrackingEvent("before_start");
    FirebaseManager::Instance()->InitializeFirebase();
    // After this single frame the first event is out, but one added now still waits for the next
    // frame. Once ready, events go out at once.
    RunFrames();
    SDKManager::AddTrackingEvent("before_ready");
    EXPECT_THAT(analytics.names, ElementsAre("before_start"));
    RunFrames();
    SDKManager::AddTrackingEvent("after");
    EXPECT_THAT(analytics.names, ElementsAre("before_start", "before_ready", "after"));
}

TEST_F(AnalyticsEvents, SessionLengthCountsGameTime) {
    Launch();
    StartAnalytics();
    TimeFreeze freeze;
    freeze.Hold();
    // These 130 frozen seconds would pass the two-minute mark if they counted. The 119 after them
    // stay just below it.
    Run(130);
    freeze.Release();
    Run(119);
    EXPECT_THAT(analytics.names, IsEmpty());
    // Brings the game time to 1919 seconds, past the last mark at 1800.
    Run(30 * 60);
    EXPECT_THAT(analytics.names,
                ElementsAre("session_2m", "session_5m", "session_10m", "session_15m", "session_20m", "session_30m"));
}

TEST_F(ConsentStep, CompletesUnlessThePlayerDeclines) {
    struct Case {
        std::optional<std::string> updateError, formError;
        bool allowsAds;
        std::string steps;
    };
    // An update error skips the form, so nothing pauses, while a broken form still pauses and
    // resumes. Both go on to the ads; only a refusal without an error stops there.
    for (const Case& c : {Case{{}, {}, true, "pause resume ads"},
                          {{}, {}, false, "pause resume "},
                          {"offline", {}, false, "ads"},
                          {{}, "broken", false, "pause resume ads"}}) {
        consent.updateError = c.updateError;
        consent.formError = c.formError;
        consent.allowsAds = c.allowsAds;
        Launch();
        std::string steps;
        UMPManager::Instance->InitUMP([&] { steps += "ads"; }, [&] { steps += "pause "; }, [&] { steps += "resume "; });
        RunFrames(3);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(log.TakeErrors().size(), c.updateError || c.formError ? 1U : 0U);
    }
}
