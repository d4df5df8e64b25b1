#include "Game/Utils/Data/DataManager.h"
#include "Playtest/GameTest.h"
#include "Playthrough/Moves/DeckMoves.h"
#include "Playthrough/Moves/TradingMoves.h"
#include "Playthrough/Moves/TutorialMoves.h"
#include "Soak/SoakSettings.h"

#include <fmt/ranges.h>

#include <numbers>
#include <random>

// A new player's first cast, in the tutorial, from an empty folder: the one that decides whether they stay. Each seed
// is a new player; scripts/soak casts widens the round.
namespace {

// The longest that a first cast can take. Its line, 25 m, pays out as the hook moves: at 1 m/s at the slowest, under
// the gentlest push of these players (a fifth of the stick, at 5 m/s; left alone the hook sinks at 3 m/s, and a rock
// nudges it off at 1.2 m/s). Reeled in at 10 m/s, that is 27.5 s in all, and twice as long leaves room for a chest's
// reward on the way. A cast that takes longer is pinned where its line cannot pay out, and would never end.
constexpr double LONGEST_CAST = 60;

enum class Style {
    // Taps Fish and watches the hook sink.
    Unsteered,
    // Pushes the stick this way and that, now and then letting go.
    Random,
    // Steers at the nearest fish on the screen, and lets the hook sink while none is in sight.
    Chasing,
};

std::string_view NameOf(Style style) {
    constexpr std::array<std::string_view, 3> NAMES{"unsteered", "random", "chasing"};
    return NAMES.at(static_cast<std::size_t>(style));
}

class FirstCast : public GameTest, public testing::WithParamInterface<Style> {
protected:
    // Plays a new player up to the end of the first cast. Returns whether it brought up a fish.
    bool Cast(std::uint64_t seed) {
        const TemporaryFolder folder;
        settings.options.dataFolder = folder.Path();
        settings.seed = seed;
        Launch();
        Moves::WatchOpening(*this);
        Moves::Dive(*this);
        std::mt19937_64 random(seed);
        // The driver's clock, which runs on while a popup stops game time.
        const double cast = Time::RealNow();
        while (State() == GameState::Fishing && Player().fishInBag.empty()) {
            if (Time::RealNow() - cast > LONGEST_CAST) {
                ADD_FAILURE() << fmt::format("the {} first cast on seed {} has not ended after {} s",
                                             NameOf(GetParam()), seed, LONGEST_CAST);
                break;
            }
            if (IsOpen("ClaimReward_Popup")) {
                // The hook found a chest.
                if (Pointer::IsPressed())
                    Release();
                Moves::ClaimReward(*this);
            } else
                switch (GetParam()) {
                case Style::Unsteered: Wait(); break;
                case Style::Random: PushAtRandom(random); break;
                case Style::Chasing: Chase(); break;
                }
        }
        const bool caught = !Player().fishInBag.empty();
        Quit();
        return caught;
    }

private:
    void PushAtRandom(std::mt19937_64& random) {
        std::uniform_real_distribution<float> unit(0, 1);
        const float hold = 0.2f + unit(random);
        if (unit(random) < 0.2f) {
            if (Pointer::IsPressed())
                Release();
        } else {
            const float angle = 2 * std::numbers::pi_v<float> * unit(random);
            Moves::Steer(*this, Vec2{std::cos(angle), std::sin(angle)} * (0.2f + 0.8f * unit(random)));
        }
        for (float held = 0; held < hold && State() == GameState::Fishing && Player().fishInBag.empty(); held += FRAME)
            Wait();
    }

    void Chase() {
        if (const std::optional<Vec2> way = Moves::TowardsNearestFishInSight())
            Moves::Steer(*this, *way);
        else if (Pointer::IsPressed())
            Release();
        else
            Wait();
    }
};

// Every new player who steers at a fish brings one up, and three in four of those who do not steer, or steer blindly.
// One share of scripts/soak's round only reports its counts: the round is judged on their totals.
TEST_P(FirstCast, BringsUpAFish) {
    std::vector<std::uint64_t> empty;
    const std::vector<std::uint64_t> seeds = Soak::Settings().CastSeeds();
    for (const std::uint64_t seed : seeds)
        if (!Cast(seed))
            empty.push_back(seed);
    const std::size_t caught = seeds.size() - empty.size();
    std::cout << fmt::format("first casts {}: {} of {} caught; empty on seeds [{}]\n", NameOf(GetParam()), caught,
                             seeds.size(), fmt::join(empty, ", "))
              << std::flush;
    if (Soak::Settings().isShare)
        return;
    if (GetParam() == Style::Chasing)
        EXPECT_THAT(empty, testing::IsEmpty());
    else
        EXPECT_GE(4 * caught, 3 * seeds.size()) << fmt::format("empty on seeds {}", fmt::join(empty, ", "));
}

INSTANTIATE_TEST_SUITE_P(, FirstCast, testing::Values(Style::Unsteered, Style::Random, Style::Chasing),
                         [](const testing::TestParamInfo<Style>& style) {
                             std::string name(NameOf(style.param));
                             name[0] = static_cast<char>(std::toupper(name[0]));
                             return name;
                         });

} // namespace
