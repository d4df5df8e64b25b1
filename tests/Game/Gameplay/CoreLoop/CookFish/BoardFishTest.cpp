/*
 * Lays fish boards straight into the scene and hits their scales by direct calls, without a moving
 * knife. The tests check the boards' contents, the hits a scale needs, tearing at speed and the
 * sounds of quick hits. Results are read from the scales, from published events and from the
 * recorded audio.
 */
#include "Game/Gameplay/CoreLoop/CookFish/FishCookingView.h"
#include "Game/Gameplay/CoreLoop/CookFish/KnifeController.h"
#include "Game/Gameplay/CoreLoop/CookFish/ScaleController.h"
#include "Game/Utils/Data/GameContent.h"
#include "Game/Utils/EventBus/EventBus.h"
#include "Playtest/GameTest.h"

using namespace testing;

namespace {

class BoardFish : public GameTest {
protected:
    BoardFish() {
        settings.options.noAds = true;
        LaunchWith(ReturningPlayer());
        Wait(0.1f);
        // The knife stays inactive because it serves only as the argument of the hits.
        knife = Scene::Root().AddChild("knife").SetActive(false).Add<KnifeController>();
    }

    // Returns the scales in the order of the scene walk. The defaults make a plain scale need a
    // single hit.
    static std::vector<ScaleController*> Lay(const Template<Object>& board, int hardness = 1, int knifeLevel = 1) {
        Object& fish = board.Instantiate(Scene::Root());
        fish.Get<FishCookingView>().ResetScales(hardness, knifeLevel);
        std::vector<ScaleController*> scales;
        Scene::Walk(fish, [&](Object& object) {
            if (auto* scale = object.Find<ScaleController>())
                scales.push_back(scale);
        });
        return scales;
    }

    static const Template<Object>& Infested() { return GameContent::Get().Species().back()->cookingPrefabs.front(); }

    Engine::Ref<KnifeController> knife;
};

TEST_F(BoardFish, EverySpeciesHasBoardsThatFitAndCostNoRandomNumbers) {
    // A copy of the random stream: if laying a board drew a number, the shared stream would move
    // ahead and the comparison at the end would fail.
    RandomStream untouched = Random();
    for (const FishData* species : GameContent::Get().Species()) {
        SCOPED_TRACE(species->id);
        for (const Template<Object>& board : species->cookingPrefabs) {
            const std::vector<ScaleController*> scales = Lay(board);
            // Stops the test on an empty board, since scales[0] is read next.
            ASSERT_THAT(scales, SizeIs(AllOf(Ge(20), Le(60))));
            const Rect body =
                scales[0]->Host().FindInParents<FishCookingView>()->Host().FindInChildren<Renderer>()->WorldBounds();
            EXPECT_TRUE(body.Size().x <= 9 && body.Size().y <= 5);
            bool hasParasites = false;
            for (const ScaleController* scale : scales) {
                EXPECT_TRUE(body.Contains(scale->Host().Position()));
                hasParasites |= scale->Type() != ScaleType::Default;
            }
            // Only one-star species may have a board without parasites.
            EXPECT_TRUE(hasParasites || species->stars == 1);
        }
    }
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(BoardFish, ScalesNeedHardnessOverKnifeLevelHitsRoundedUpAndParasitesOne) {
    struct Case {
        int hardness, knifeLevel, hits;
    };
    // 5 / 2 = 2.5 rounds up to 3 and 4 / 2 stays 2. Knife level 0 works like level 1, and a level
    // above the hardness still needs one hit.
    for (const Case c : {Case{5, 1, 5}, {5, 2, 3}, {4, 2, 2}, {4, 0, 4}, {5, 9, 1}}) {
        for (ScaleController* scale : Lay(Infested(), c.hardness, c.knifeLevel)) {
            int hits = 0;
            // One round is a stroke each way, of which only one counts: otherwise hardness 5 would
            // take three rounds instead of five. The limit of 10 ends the loop if a scale never
            // finishes, and the check below then fails.
            for (; !scale->IsProcessed() && hits < 10; ++hits) {
                scale->OnHitByKnife(*knife, /*isMovingRight=*/false, 10);
                scale->OnHitByKnife(*knife, /*isMovingRight=*/true, 10);
            }
            ASSERT_EQ(hits, scale->Type() == ScaleType::Default ? c.hits : 1) << c.hardness << '/' << c.knifeLevel;
        }
    }
}

TEST_F(BoardFish, OnlyPlainScalesTearAndOnlyAboveTheSpeedLimit) {
    for (const float speed : {40.0f, 40.1f}) {
        std::vector<bool> results;
        // Declared after the results it writes to, so it stops listening before they are
        // destroyed.
        const Subscription<OnScaleProcessedEvent> listening(
            [&](const auto& event) { results.push_back(event.isSuccess); });
        const std::vector<ScaleController*> scales = Lay(Infested());
        for (ScaleController* scale : scales) {
            scale->OnHitByKnife(*knife, true, speed);
            // The scale is already finished by the first hit, so this one must not publish a
            // second result.
            scale->OnHitByKnife(*knife, true, speed);
        }
        // One result per scale is what lets results[i] be read as the outcome of scales[i].
        ASSERT_EQ(results.size(), scales.size());
        // Gives clean scales time to disappear before their active state is read.
        Wait(1.1f);
        for (std::size_t i = 0; i < scales.size(); ++i) {
            EXPECT_EQ(scales[i]->Host().IsActive(), !results[i]) << "a torn scale stays, a clean one goes";
            EXPECT_TRUE(results[i] || scales[i]->Type() == ScaleType::Default);
        }
        const auto torn = std::count(results.begin(), results.end(), false);
        // The limit itself is still gentle: 40 tears nothing, while 40.1 tears some. The count is
        // checked as a range, not as an exact number.
        EXPECT_TRUE(speed > 40 ? torn > 10 && torn < 35 : torn == 0) << torn << " at " << speed;
    }
}

TEST_F(BoardFish, HitsCloseTogetherShareOneSound) {
    const std::vector<ScaleController*> scales = Lay(GameContent::Get().Species().front()->cookingPrefabs.front());
    // Drops earlier sounds so that only those of the six hits are counted.
    audio.voices.clear();
    for (std::size_t frame = 0; frame < 6; ++frame) {
        scales[frame]->OnHitByKnife(*knife, true, 10);
        Wait();
    }
    // Six hits on successive steps give two sounds, so most hits fall silent behind a recent one.
    EXPECT_THAT(audio.Played(), Contains(StartsWith("effects/scale_")).Times(2));
}

} // namespace
