/*
 * Checks the gameplay manager in a launched game: which tackle pictures it shows for given levels,
 * and how it answers requests for fish data. Requests run as routines whose callbacks collect the
 * answers in order.
 */
#include "Game/Gameplay/CoreLoop/GameplayManager.h"

#include "Game/Utils/EventBus/EventBus.h"
#include "Playtest/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Gameplay : public GameTest {
protected:
    Gameplay() { settings.options.noAds = true; }

    std::string_view PictureOf(std::string_view name) const { return Get(name).Get<SpriteRenderer>().sprite.Key(); }
};

TEST_F(Gameplay, TackleShowsTheNearestLevelThatExists) {
    PlayerData player = ReturningPlayer();
    player.hookLevel = 12;
    player.lineLevel = -3;
    LaunchWith(player);
    GameplayManager::Instance->NotifyDataChanged();
    // Levels are clamped to the pictures that exist: 12 becomes 9, and -3 becomes 1.
    EXPECT_EQ(PictureOf("hookRenderer"), "equipment/hook_9");
    EXPECT_EQ(PictureOf("rodRenderer"), "equipment/rod_1");

    // The event's own levels count here, since the saved player still holds 12 and -3. Hook level
    // 0 is raised to 1.
    EventBus::Publish(OnUpgradeEvent{.currentHookLevel = 0, .currentLineLevel = 4});
    EXPECT_EQ(PictureOf("hookRenderer"), "equipment/hook_1");
    EXPECT_EQ(PictureOf("rodRenderer"), "equipment/rod_4");
}

TEST_F(Gameplay, FishDataIsLoadedOnceAndAFailureIsReportedToTheCaller) {
    LaunchWith(ReturningPlayer());
    GameplayManager& gameplay = *GameplayManager::Instance;
    std::vector<std::string> answers;
    const auto ask = [&](const std::string& id) {
        gameplay.StartRoutine(
            gameplay.GetFishData(id, [&](const FishData* fish) { answers.push_back(fish ? fish->id : "none"); }));
    };

    ask("fish_02");
    ask("kraken");
    // The request has only started: the sprite is not cached until some time has passed.
    EXPECT_FALSE(gameplay.GetCachedFishSprite("fish_02"));
    Wait(0.1f);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("kraken")));
    EXPECT_TRUE(gameplay.GetCachedFishSprite("fish_02"));

    ask("fish_02");
    // The third answer arrives with no frame run after the request, so it comes from the cache.
    // The failed load still calls back, with null.
    EXPECT_THAT(answers, ElementsAre("fish_02", "none", "fish_02"));
}

} // namespace
