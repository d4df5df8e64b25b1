/*
 * Reads the soak's settings from environment variables over the defaults in Round, and derives
 * lists of seeds from them. An unset or empty variable keeps its default, while a malformed one
 * throws instead of being ignored.
 */
#include "Soak/SoakSettings.h"

#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Soak {
namespace {

template <class Number> void ReadInto(Number& value, const char* variable) {
    const char* text = std::getenv(variable);
    if (!text || !*text)
        return;
    std::size_t used = 0;
    const double number = std::stod(text, &used);
    // `stod` stops at the first character it cannot use, so "5x" is caught by comparing lengths.
    // For whole-number settings the cast drops the fraction: "2.7" gives 2.
    if (used != std::string(text).size() || number <= 0)
        throw std::invalid_argument(std::string(variable) + " must be a positive number, not " + text);
    value = static_cast<Number>(number);
}

void ReadFlag(bool& value, const char* variable) {
    const char* text = std::getenv(variable);
    if (!text || !*text)
        return;
    const std::string flag = text;
    if (flag != "0" && flag != "1")
        throw std::invalid_argument(std::string(variable) + " must be 0 or 1, not " + flag);
    value = flag == "1";
}

// Consecutive seeds: first 5 and count 3 give 5, 6 and 7.
std::vector<std::uint64_t> Count(std::uint64_t first, int count) {
    std::vector<std::uint64_t> seeds(static_cast<std::size_t>(count));
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

} // namespace

std::vector<std::uint64_t> Round::Seeds() const {
    return Count(firstSeed, seeds);
}

std::vector<std::uint64_t> Round::CastSeeds() const {
    return Count(firstSeed, casts);
}

const Round& Settings() {
    // The environment is read at the first call only; later changes to it have no effect.
    static const Round round = [] {
        Round read;
        ReadInto(read.firstSeed, "PEARL_SOAK_FIRST_SEED");
        ReadInto(read.seeds, "PEARL_SOAK_SEEDS");
        ReadInto(read.minutes, "PEARL_SOAK_MINUTES");
        ReadInto(read.kills, "PEARL_SOAK_KILLS");
        ReadInto(read.mutations, "PEARL_SOAK_MUTATIONS");
        ReadInto(read.casts, "PEARL_SOAK_CASTS");
        ReadFlag(read.isShare, "PEARL_SOAK_SHARE");
        return read;
    }();
    return round;
}

} // namespace Soak
