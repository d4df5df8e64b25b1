/*
 * Angle, vector and placement helpers that keep no state; SmoothDamp's velocity lives with the
 * caller.
 */
#include "Engine/Math.h"

namespace Engine {

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, and the remainder is 20.
    const float delta = std::remainder(to - from, 360.0f);
    return delta == -180 ? 180 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

Vec2 DirectionOf(float angle) {
    const float radians = glm::radians(angle);
    return {std::cos(radians), std::sin(radians)};
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 0.00001f ? v / length : Vec2{};
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return SquaredLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    // The exact solution of a critically damped spring over one step.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const Vec2 offset = current - target;
    const Vec2 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

Affine Affine::From(Vec2 position, float rotation, Vec2 scale) {
    const Vec2 axis = rotation == 0 ? Vec2{1, 0} : DirectionOf(rotation);
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the reach of both axes. A 4 by 2 rectangle turned by 90 degrees gets
    // the size 2 by 4.
    return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // Also rejects infinite, NaN and subnormal determinants, not just zero.
    if (!std::isnormal(determinant))
        return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // Vector uses only the axes, so it works before the origin is set.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

} // namespace Engine
