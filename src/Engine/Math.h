#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Plane geometry and colours. The y axis points up; angles are degrees, counter-clockwise.
namespace Engine {

using Vec2 = glm::vec2;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Moves the share `t` of the way, which is clamped to 0..1.
template <class T> constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

// -1 for a negative value, else +1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

// The shorter turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float AngleOf(Vec2 direction);
Vec2 DirectionOf(float angle);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float SquaredLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);

// One step of critically damped smoothing; `velocity` is the filter's state.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Rect United(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
    // Inside out when the two do not overlap.
    Rect Intersected(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    // Between points and shares of the size, from `min`.
    Vec2 PointAt(Vec2 share) const { return glm::mix(min, max, share); }
    Vec2 ShareOf(Vec2 point) const { return (point - min) / Size(); }
    bool operator==(const Rect&) const = default;
};

// A placement in the plane: where the unit axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float rotation, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A placement that has been scaled to nothing has no inverse; it maps every point to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {1, 1, 1, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// An interval to draw random values from.
struct Range {
    float min = 0;
    float max = 0;
};

} // namespace Engine
