/*
 * Checks the play time events by running the timer against scripted providers and reading what the
 * attribution provider recorded.
 */
#include "Game/Gameplay/AppsFlyerTimer.h"

#include "Support/EngineTest.h"
#include "TessalySDK/ScriptedProviders.h"

namespace {

using testing::ElementsAre;

// Services comes first among the bases, so the providers are built before the engine and outlive
// it.
class PlayTime : protected Scripted::Services, public EngineTest {
protected:
    PlayTime() {
        TessalySDK::InstallProviders({analytics, remoteConfig, consent, mediation, appOpen, attribution});
        Spawn<AppsFlyerTimer>();
        RunFrames();
    }
};

TEST_F(PlayTime, IsReportedForEachMinuteOfUnpausedPlayUpToTwoHundred) {
    TimeFreeze freeze;
    freeze.Hold();
    // These 90 frozen seconds must not count: the first event is still due 60 unfrozen seconds
    // later.
    Run(90);
    freeze.Release();
    Run(59.9f);
    EXPECT_TRUE(attribution.names.empty());
    Run(0.2f);
    EXPECT_THAT(attribution.names, ElementsAre("completed_level_1"));
    EXPECT_EQ(attribution.lastValues, (TessalySDK::EventValues{{"time_spent", "1 min"}}));
    EXPECT_EQ(log.Count("=======> [AF] Sent Event: completed_level_1"), 1);

    // Play now totals just over 201 minutes, so an uncapped timer would have sent one event more.
    Run(200 * 60);
    ASSERT_EQ(attribution.names.size(), 200U);
    EXPECT_EQ(attribution.names.back(), "completed_level_200");
    EXPECT_EQ(attribution.lastValues, (TessalySDK::EventValues{{"time_spent", "200 min"}}));
}

} // namespace
