#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Utils/Data/FishData.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Playtest/GameTest.h"
#include "Playthrough/Moves/DeckMoves.h"

using testing::Not;

namespace {

class Fishing : public GameTest {
protected:
    void Cast(const PlayerData& player = ReturningPlayer()) {
        LaunchWith(player);
        Moves::ReachDeck(*this);
        Moves::Dive(*this);
    }

    // The hook may land on a fish, so the bag can have grown before the player has steered at all.
    void CatchUpTo(int bagCount) {
        Moves::CatchFish(*this, bagCount - Player().GetFishCount());
        ASSERT_GE(Player().GetFishCount(), bagCount);
    }

    void WaitUntilOnBoard() {
        WaitUntil([this] { return State() == GameState::Idle; }, 60);
        Wait(1);
    }

    bool IsLineWarningOn() const { return Get("imgLineBar").Get<Image>().color != Color::White(); }

    // Each world fish near the camera, or alone of its kind, is awake; every other one is left out of the physics,
    // the steering and the drawing. Returns how many are awake and how many asleep.
    static std::pair<int, int> CheckWhoIsAwake() {
        constexpr float ACTIVATION_RADIUS = 20;
        // The camera moves after the spawner has looked, so a fish right on the edge may go either way.
        constexpr float EDGE = 1;
        const Vec2 camera = Camera::Main->Host().Position();
        int awake = 0, asleep = 0;
        for (const FishAI* fish : Scene::FindAll<FishAI>()) {
            if (!fish->Host().IsActive())
                continue;
            const float distance = Distance(fish->Host().Position(), camera);
            const bool isAlone = fish->Data()->maxPopulation == 1;
            if (!isAlone && std::abs(distance - ACTIVATION_RADIUS) < EDGE)
                continue;
            const bool shouldWake = isAlone || distance < ACTIVATION_RADIUS;
            const bool isSimulated = fish->Host().Get<Body>().IsSimulated();
            EXPECT_EQ(fish->IsLive(), shouldWake) << fish->Data()->id << " at " << distance;
            EXPECT_EQ(isSimulated, shouldWake) << fish->Data()->id << " at " << distance;
            EXPECT_EQ(fish->Host().IsHidden(), !shouldWake) << fish->Data()->id << " at " << distance;
            ++(shouldWake ? awake : asleep);
        }
        return {awake, asleep};
    }
};

TEST_F(Fishing, AFirstCatchIsAnnouncedReeledInAndKeptOverARestart) {
    Cast();
    CatchUpTo(1);
    EXPECT_EQ(TextOf("txtFishBag"), fmt::format("{}/5", Player().GetFishCount()));
    Wait(0.9f);
    Shot("banner");
    EXPECT_FALSE(IsTappable("Main_Popup/btnUpgrade"));
    EXPECT_TRUE(IsTappable("Main_Popup/btnSetting"));
    EXPECT_TRUE(IsOpen("NewFish_Popup"));
    EXPECT_TRUE(IsTappable("Main_Popup/btnCollection"));
    EXPECT_TRUE(Find("notiCollection"));

    Moves::ReelIn(*this);
    Wait(3);
    EXPECT_EQ(log.Count("Out of Cable"), 0);
    EXPECT_TRUE(IsTappable("fishingBtn"));
    EXPECT_TRUE(IsTappable("Main_Popup/btnUpgrade"));
    EXPECT_FALSE(Find("btnRetract"));
    EXPECT_FALSE(Find("charBubbleRenderer"));
    EXPECT_EQ(Camera::Main->size, 5);
    EXPECT_EQ(Camera::Main->Host().Position().y, 0);

    const std::vector<std::string> bag = Player().fishInBag;
    Restart();
    Moves::ReachDeck(*this);
    EXPECT_EQ(Player().fishInBag, bag);
    EXPECT_EQ(TextOf("txtFishBag"), fmt::format("{}/5", bag.size()));
}

TEST_F(Fishing, TheGaugeWarnsOfTheLastQuarterAndTheEndOfTheLineBringsTheHookBack) {
    PlayerData player = ReturningPlayer();
    player.bagLevel = MAX_LEVEL;
    Cast(player);
    const Image& gauge = Get("imgLineBar").Get<Image>();
    WaitUntil([&] { return gauge.fill < 0.27f; }, 30);
    EXPECT_FALSE(IsLineWarningOn());
    EXPECT_THAT(audio.Played(), testing::Contains("music/below_sea"));
    WaitUntil([&] { return gauge.fill < 0.23f; });
    EXPECT_TRUE(IsLineWarningOn());
    WaitUntilOnBoard();
    EXPECT_EQ(log.Count("Out of Cable"), 1);
    EXPECT_THAT(dataFolder.Read("analytics.jsonl"),
                testing::HasSubstr(fmt::format("\"slot_fishing\":{}", Player().GetFishCount())));

    Moves::Dive(*this);
    EXPECT_FALSE(IsLineWarningOn());
    EXPECT_EQ(Get("btnRetract").Scale(), Vec2(1));
}

TEST_F(Fishing, AFullBagEndsTheDiveAndRefusesTheNext) {
    PlayerData player = ReturningPlayer();
    player.bagLevel = 2;
    for (int i = 0; i < 5; ++i)
        player.AddFishToBag("fish_01");
    Cast(player);
    CatchUpTo(6);
    EXPECT_EQ(IsOpen("NewFish_Popup"), Player().fishInBag.back() != "fish_01");

    EventBus::Publish(OnFishCaughtEvent{"fish_15", Scene::Find<FishAI>()});
    EXPECT_EQ(TextOf("txtFishBag"), "6/6");
    EXPECT_THAT(Player().unlockedFishIds, Not(testing::Contains("fish_15")))
        << "a catch beyond the capacity is ignored";

    WaitUntilOnBoard();
    Shot("bubble");
    EXPECT_EQ(log.Count("Out of Cable"), 0);
    EXPECT_TRUE(Find("charBubbleRenderer"));
    Wait(2);
    EXPECT_FALSE(Find("charBubbleRenderer"));

    Tap("fishingBtn");
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_TRUE(Find("charBubbleRenderer"));
    EXPECT_FALSE(Find("fishingBtn"));
}

TEST_F(Fishing, OnlyTheFishNearTheCameraAreAwake) {
    PlayerData player = ReturningPlayer();
    player.lineLevel = 3;
    Cast(player);
    const auto [awakeOnDeck, asleepOnDeck] = CheckWhoIsAwake();
    EXPECT_GT(awakeOnDeck, 2);
    EXPECT_GT(asleepOnDeck, 50);

    const std::vector<FishAI*> fish = Scene::FindAll<FishAI>();
    std::vector<bool> wasAwake;
    for (const FishAI* one : fish)
        wasAwake.push_back(one->IsLive());
    Moves::Steer(*this, {0, -1});
    WaitUntil([] { return Camera::Main->Host().Position().y < -50; }, 30);
    const auto [awakeBelow, asleepBelow] = CheckWhoIsAwake();
    EXPECT_GT(awakeBelow, 2);
    for (std::size_t i = 0; i < fish.size(); ++i)
        EXPECT_FALSE(wasAwake[i] && fish[i]->IsLive() && fish[i]->Data()->maxPopulation > 1)
            << fish[i]->Data()->id << " stayed awake all the way down";
}

TEST_F(Fishing, TheSoundSwitchSilencesTheReel) {
    Cast();
    Wait(0.5f);
    EXPECT_EQ(audio.Audible("loops/reel_out"), 1);

    TapWhenReady("btnSetting");
    TapWhenReady("soundBtn");
    TapWhenReady("Settings_Popup/closeBtn");
    Wait(0.5f);
    EXPECT_EQ(audio.Audible("loops/reel"), 0);
    Tap("btnRetract");
    Wait(0.5f);
    EXPECT_THAT(audio.Played(), testing::Contains("loops/reel_in"));
    EXPECT_EQ(audio.Audible("loops/reel"), 0);
}

} // namespace
