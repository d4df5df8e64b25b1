#pragma once

#include <array>

// A chest of the collection: the stars that unlock it and the pearls that it pays.
struct StarMilestone {
    int stars;
    int reward;
};

constexpr std::array<StarMilestone, 4> STAR_MILESTONES{{{5, 100}, {15, 300}, {25, 500}, {42, 800}}};
constexpr int MAX_STARS = STAR_MILESTONES.back().stars;
