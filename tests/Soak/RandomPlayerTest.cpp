#include "Soak/RandomPlay.h"
#include "Soak/SoakSettings.h"

namespace {

class RandomPlayer : public RandomPlay, public testing::WithParamInterface<std::uint64_t> {
protected:
    RandomPlayer() : RandomPlay(GetParam()) {}
};

// Half the seeds start on an empty folder, the others on a save that is well into the game.
TEST_P(RandomPlayer, LeavesAGameThatOrdinaryPlayBringsBackToTheDeck) {
    if (GetParam() % 2 == 0)
        Launch();
    else
        LaunchWith(AdvancedPlayer(GetParam()));
    PlayAtRandom(Soak::Settings().minutes);
    Recover();
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayer, testing::ValuesIn(Soak::Settings().Seeds()),
                         [](const testing::TestParamInfo<std::uint64_t>& seed) {
                             return fmt::format("seed{}", seed.param);
                         });

} // namespace
