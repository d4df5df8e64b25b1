#pragma once

#include <cstdint>
#include <vector>

// How long and how wide a soak runs. scripts/soak sets these through the environment; without it a round is short
// enough for every test run.
namespace Soak {

struct Round {
    std::uint64_t firstSeed = 1;
    int seeds = 2;
    float minutes = 1;
    // Processes killed while they save, and launches on damaged files.
    int kills = 20;
    int mutations = 30;
    // New players' first casts, of each way of steering.
    int casts = 24;
    // This run is one share of a wider round, whose totals scripts/soak sums and judges: a test that counts reports its
    // share and leaves the verdict to the round.
    bool isShare = false;

    std::vector<std::uint64_t> Seeds() const;
    std::vector<std::uint64_t> CastSeeds() const;
};

// PEARL_SOAK_FIRST_SEED, PEARL_SOAK_SEEDS, PEARL_SOAK_MINUTES, PEARL_SOAK_KILLS, PEARL_SOAK_MUTATIONS,
// PEARL_SOAK_CASTS and PEARL_SOAK_SHARE (0 or 1), where they are set.
const Round& Settings();

} // namespace Soak
