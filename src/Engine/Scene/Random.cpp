#include "Engine/Scene/Random.h"

namespace Engine {

// The standard library's distributions differ between implementations, so the numbers are made here (SplitMix64).
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31U);
}

float RandomStream::Value() {
    return static_cast<float>(Next() >> 40U) * 0x1p-24f;
}

std::size_t RandomStream::Index(std::size_t count) {
    return count == 0 ? 0 : Next() % count;
}

Vec2 RandomStream::In(const Rect& rect) {
    const float x = Between(rect.min.x, rect.max.x);
    return {x, Between(rect.min.y, rect.max.y)};
}

} // namespace Engine
