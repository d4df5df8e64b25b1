#pragma once

#include "Engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Engine {

// A stream of uniform random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    float Value();
    float Between(float min, float max) { return min + (max - min) * Value(); }
    float In(Range range) { return Between(range.min, range.max); }
    // From 0 up to, but not including, `count`.
    std::size_t Index(std::size_t count);
    Vec2 Direction() { return DirectionOf(Between(0, 360)); }
    // Draws x first, then y.
    Vec2 In(const Rect& rect);
    template <class List> const auto& Pick(const List& list) { return list.at(Index(std::size(list))); }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

// The run's own stream, seeded at launch: `Random().Between(2, 6)`.
RandomStream& Random();

} // namespace Engine
