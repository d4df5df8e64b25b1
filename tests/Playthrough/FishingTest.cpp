/*
 * Plays dives from the cast to the return on board and checks the bag, the line gauge, the hook's
 * movement, the fish and the reel's sound. Cast goes from launch to deck to water, and CatchUpTo
 * and WaitUntilOnBoard carry the dive on; what happens in between is read from the scene, the log,
 * the audio and the saved player. Where a test needs a certain fish or an exact hit, it calls
 * TakeDamage or publishes the catch event itself instead of steering.
 */
#include "Game/Gameplay/CoreLoop/CatchFish/FishAI.h"
#include "Game/Gameplay/CoreLoop/CatchFish/HookController.h"
#include "Game/Gameplay/Layers.h"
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
        // The count is negative or zero if the bag is already full enough; CatchFish then only
        // lets the stick go. A failed ASSERT leaves this helper but not the test that called it.
        Moves::CatchFish(*this, bagCount - Player().GetFishCount());
        ASSERT_GE(Player().GetFishCount(), bagCount);
    }

    void WaitUntilOnBoard() {
        WaitUntil([this] { return State() == GameState::Idle; }, 60);
        // The state turns Idle before the deck has settled, so a second more is given.
        Wait(1);
    }

    static Vec2 HookPosition() { return HookController::Instance->Host().Position(); }

    // The awake fish nearest the camera, which stays awake while it dashes about.
    static FishAI& FishNearTheCamera() {
        const Vec2 camera = Camera::Main->Host().Position();
        FishAI* nearest = nullptr;
        // Sleeping and caught fish are passed over, so the one returned can be hit at once.
        for (FishAI* fish : Scene::FindAll<FishAI>())
            if (fish->IsLive() && !fish->IsDead() &&
                (!nearest || Distance(fish->Host().Position(), camera) < Distance(nearest->Host().Position(), camera)))
                nearest = fish;
        return *Ref<FishAI>(nearest);
    }

    // The gauge is white until it warns, so any other colour counts as the warning.
    bool IsLineWarningOn() const { return Get("imgLineBar").Get<Image>().color != Color::White(); }

    // Each world fish near the camera, or alone of its kind, is awake; every other one is left out of the physics,
    // the steering and the drawing. Returns how many are awake and how many asleep.
    static std::pair<int, int> CheckWhoIsAwake() {
        // With an edge of 1, a fish at 18 must be awake and one at 22 asleep, while one at 19.5 is
        // skipped and counted in neither number.
        constexpr float ACTIVATION_RADIUS = 20;
        // The camera moves after the spawner has looked, so a fish right on the edge may go either way.
        constexpr float EDGE = 1;
        const Vec2 camera = Camera::Main->Host().Position();
        int awake = 0, asleep = 0;
        for (const FishAI* fish : Scene::FindAll<FishAI>()) {
            // A caught fish is inactive until it comes back and belongs to neither group.
            if (!fish->Host().IsActive())
                continue;
            const float distance = Distance(fish->Host().Position(), camera);
            // A kind with room for a single fish stays awake at any distance, so the doubt at the
            // edge does not touch it.
            const bool isAlone = fish->Data()->maxPopulation == 1;
            if (!isAlone && std::abs(distance - ACTIVATION_RADIUS) < EDGE)
                continue;
            const bool shouldWake = isAlone || distance < ACTIVATION_RADIUS;
            const bool isSimulated = fish->Host().Get<Body>().IsSimulated();
            EXPECT_EQ(fish->IsLive(), shouldWake) << fish->Data()->id << " at " << distance;
            EXPECT_EQ(isSimulated, shouldWake) << fish->Data()->id << " at " << distance;
            EXPECT_EQ(fish->Host().IsHidden(), !shouldWake) << fish->Data()->id << " at " << distance;
            // Counts by what the distance demands, not by what the fish reports; a mismatch shows
            // up in the three checks above.
            ++(shouldWake ? awake : asleep);
        }
        return {awake, asleep};
    }
};

TEST_F(Fishing, AFirstCatchIsAnnouncedReeledInAndKeptOverARestart) {
    Cast();
    CatchUpTo(1);
    // The count comes from the player, because more than one fish may have been caught by now.
    EXPECT_EQ(TextOf("txtFishBag"), fmt::format("{}/5", Player().GetFishCount()));
    Wait(0.9f);
    Shot("banner");
    // During a dive the upgrade button is out of reach, while settings and collection stay open.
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

    // A copy, taken before the restart, to hold against the bag that is loaded from the save.
    const std::vector<std::string> bag = Player().fishInBag;
    Restart();
    Moves::ReachDeck(*this);
    EXPECT_EQ(Player().fishInBag, bag);
    EXPECT_EQ(TextOf("txtFishBag"), fmt::format("{}/5", bag.size()));
}

TEST_F(Fishing, TheGaugeWarnsOfTheLastQuarterAndTheEndOfTheLineBringsTheHookBack) {
    PlayerData player = ReturningPlayer();
    // The largest bag, so that it does not fill up and end the dive before the line runs out.
    player.bagLevel = MAX_LEVEL;
    Cast(player);
    const Image& gauge = Get("imgLineBar").Get<Image>();
    // 0.27 and 0.23 lie on either side of a quarter, so the colour has to change between them.
    WaitUntil([&] { return gauge.fill < 0.27f; }, 30);
    EXPECT_FALSE(IsLineWarningOn());
    EXPECT_THAT(audio.Played(), testing::Contains("music/below_sea"));
    WaitUntil([&] { return gauge.fill < 0.23f; });
    EXPECT_TRUE(IsLineWarningOn());
    WaitUntilOnBoard();
    EXPECT_EQ(log.Count("Out of Cable"), 1);
    // The analytics must report the same number of fish as the bag holds.
    EXPECT_THAT(dataFolder.Read("analytics.jsonl"),
                testing::HasSubstr(fmt::format("\"slot_fishing\":{}", Player().GetFishCount())));

    // A second dive must start without the warning that the first one ended on.
    Moves::Dive(*this);
    EXPECT_FALSE(IsLineWarningOn());
    EXPECT_EQ(Get("btnRetract").Scale(), Vec2(1));
}

TEST_F(Fishing, AFullBagEndsTheDiveAndRefusesTheNext) {
    PlayerData player = ReturningPlayer();
    // Level 2 holds six fish and five are put in beforehand, so a single catch fills the bag.
    player.bagLevel = 2;
    for (int i = 0; i < 5; ++i)
        player.AddFishToBag("fish_01");
    Cast(player);
    CatchUpTo(6);
    // The last entry is the fish just caught. Another fish_01 is no news, since the bag already
    // held five, so the banner is expected for other species only.
    EXPECT_EQ(IsOpen("NewFish_Popup"), Player().fishInBag.back() != "fish_01");

    // Published by hand, because a full bag ends the dive and leaves no time to catch a seventh
    // fish.
    EventBus::Publish(OnFishCaughtEvent{"fish_15", Scene::Find<FishAI>()});
    EXPECT_EQ(TextOf("txtFishBag"), "6/6");
    EXPECT_THAT(Player().unlockedFishIds, Not(testing::Contains("fish_15")))
        << "a catch beyond the capacity is ignored";

    WaitUntilOnBoard();
    Shot("bubble");
    // Shows that the full bag brought the hook back and not the end of the line.
    EXPECT_EQ(log.Count("Out of Cable"), 0);
    EXPECT_TRUE(Find("charBubbleRenderer"));
    Wait(2);
    EXPECT_FALSE(Find("charBubbleRenderer"));

    // The tap is accepted but no dive begins: the cook's bubble comes up again and the button goes
    // away.
    Tap("fishingBtn");
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_TRUE(Find("charBubbleRenderer"));
    EXPECT_FALSE(Find("fishingBtn"));
}

TEST_F(Fishing, TheHookSinksByItselfAndGoesWhereTheStickPoints) {
    Cast();
    const float diagonal = 1 / std::sqrt(2.0f);
    struct Case {
        Vec2 stick, velocity;
    };
    // A full stick moves the hook at 5 units a second and half a stick at 2.5. The second case has
    // a length of about 0.085, too little to count, so the hook sinks at 3 as if nobody touched
    // it.
    for (const Case& c : {Case{{0, 0}, {0, -3}},
                          {{0.06f, 0.06f}, {0, -3}},
                          {{diagonal, diagonal}, {5 * diagonal, 5 * diagonal}},
                          {{-0.5f, 0}, {-2.5f, 0}}}) {
        if (c.stick == Vec2{})
            Release();
        else
            Moves::Steer(*this, c.stick);
        // Long enough for the smoothing to settle.
        Wait(0.8f);
        // Velocity is measured as the way covered in a quarter of a second; the tolerance of 0.15
        // allows about 0.04 units over that time.
        const Vec2 from = HookPosition();
        Wait(0.25f);
        EXPECT_LT(Distance((HookPosition() - from) / 0.25f, c.velocity), 0.15f) << c.stick.x << ", " << c.stick.y;
    }
}

TEST_F(Fishing, TheHookBouncesOffRocksAndNeverEntersOne) {
    PlayerData player = ReturningPlayer();
    player.lineLevel = 2;
    Cast(player);
    // At most 480 steers to the right, fewer if the dive ends. The overlap is checked after each
    // one, so a hook that dips into a rock for a moment is noticed too.
    for (int frame = 0; frame < 8 * 60 && State() == GameState::Fishing; ++frame) {
        Moves::Steer(*this, {1, 0});
        EXPECT_FALSE(Physics::OverlapsCircle(HookPosition(), 0.45f, Layer::ROCK)) << "at " << HookPosition().x;
    }
    // Without a stone sound the hook would have met no rock, and the checks in the loop would
    // prove nothing.
    EXPECT_THAT(audio.Played(), testing::Contains(testing::StartsWith("effects/stone_")));
    EXPECT_GT(HookPosition().x, 5) << "it slid along what it met";
}

TEST_F(Fishing, AHitFishBlinksAndTakesNoHitUntilItStops) {
    Cast();
    FishAI& fish = FishNearTheCamera();
    const SpriteRenderer& picture = *Ref<SpriteRenderer>(fish.Host().FindInChildren<SpriteRenderer>());
    std::vector<float> caughtAtScale;
    // The hook is in the water and may catch other fish meanwhile, so only events for this one are
    // kept. The subscription has to live until the last hit.
    const Subscription<OnFishCaughtEvent> catches([&](const OnFishCaughtEvent& event) {
        if (event.fishInstance.Get() == &fish)
            caughtAtScale.push_back(std::abs(fish.Host().Scale().x)); // its sign is the way it faces
    });

    // A third of the health, rounded up: with 10 it is 4, so two hits that count leave 2 and a
    // third one kills. Four are dealt below, and the second falls into the blink.
    const int hit = (fish.Data()->maxHp + 2) / 3;
    fish.TakeDamage(hit);
    EXPECT_EQ(fish.State(), FishState::Panic);
    Wait(0.1f);
    EXPECT_LT(picture.color.a, 1);
    fish.TakeDamage(hit);
    // Ends 1.55 seconds after the first hit, when the blink and the panic must both be over.
    Wait(1.45f);
    EXPECT_FALSE(fish.IsInvulnerable());
    EXPECT_EQ(picture.color.a, 1);
    EXPECT_NE(fish.State(), FishState::Panic);
    fish.TakeDamage(hit);
    EXPECT_FALSE(fish.IsDead()) << "the hit during the blink did nothing";
    // Waits out the blink that the third hit started, or the last one would be ignored as well.
    Wait(1.6f);
    fish.TakeDamage(hit);
    EXPECT_TRUE(fish.IsDead());
    EXPECT_THAT(caughtAtScale, testing::ElementsAre(1.0f)) << "announced once, before it shrinks";
}

TEST_F(Fishing, ACaughtFishVanishesAndComesBackLaterOutOfSight) {
    // From the deck the camera sees only the top of the sea.
    LaunchWith(ReturningPlayer());
    Moves::ReachDeck(*this);
    FishAI& fish = FishNearTheCamera();
    // Takes all the health in one hit, so no blink comes in between.
    fish.TakeDamage(fish.Data()->maxHp);
    EXPECT_FALSE(fish.Host().IsActive());
    // Still gone after 1.9 seconds and back within 0.2 more, which puts the return at about two
    // seconds.
    Wait(1.9f);
    EXPECT_FALSE(fish.Host().IsActive());
    // Looked at on the frame it comes back, before it swims: once it moves, its turning sets its scale anyway.
    WaitUntil([&] { return fish.Host().IsActive(); }, 0.2f);
    EXPECT_EQ(fish.State(), FishState::Patrol);
    EXPECT_EQ(fish.Host().Scale(), Vec2(1)) << "whole again";
    // The view runs from 0 to 1 with its middle at 0.5, so more than 0.7 from the middle on either
    // axis is over 0.2 beyond the edge: x = 1.25 passes, x = 1.1 alone does not.
    const Vec2 seen = Camera::Main->WorldToViewport(fish.Host().Position());
    EXPECT_GT(std::max(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)), 0.7f) << "outside the view and its margin";
}

TEST_F(Fishing, OnlyTheFishNearTheCameraAreAwake) {
    PlayerData player = ReturningPlayer();
    player.lineLevel = 3;
    Cast(player);
    const auto [awakeOnDeck, asleepOnDeck] = CheckWhoIsAwake();
    EXPECT_GT(awakeOnDeck, 2);
    EXPECT_GT(asleepOnDeck, 50);

    // The same list serves before and after the descent, so an index means the same fish in both.
    const std::vector<FishAI*> fish = Scene::FindAll<FishAI>();
    std::vector<bool> wasAwake;
    wasAwake.reserve(fish.size());
    for (const FishAI* one : fish)
        wasAwake.push_back(one->IsLive());
    Moves::Steer(*this, {0, -1});
    // Deep enough that the circles of radius 20 around the old and the new camera position no
    // longer meet; a fish awake in both would have been kept awake wrongly. Kinds with a single
    // fish are left out, as they never sleep.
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
    // The reel-in loop is still started with the sound off, it just must not be heard.
    EXPECT_THAT(audio.Played(), testing::Contains("loops/reel_in"));
    EXPECT_EQ(audio.Audible("loops/reel"), 0);
}

} // namespace
