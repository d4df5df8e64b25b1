/*
 * Turns each property tween into a node with a getter, a setter and a target value. Pack and
 * Unpack carry floats, vectors and colors through one four-part Value, so the node needs no
 * knowledge of the property's type. WHOLE, ELEMENT and FIELD build the getter and setter pairs,
 * and the public functions pass one of them to Glide or Swing, which starts the node and fills it
 * in.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {
namespace {

using Motion = TweenNode::Motion;
using Property = TweenNode::Property;

TweenNode::Value Pack(float value) {
    return TweenNode::Value(value);
}

// The two unused parts are set to 0 and are not read back by Unpack.
TweenNode::Value Pack(Vec2 value) {
    return {value, 0, 0};
}

TweenNode::Value Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

// Must read the same parts that the Pack for T writes, or values change on their way through a
// node.
template <class T> T Unpack(TweenNode::Value value) {
    if constexpr (std::same_as<T, Color>)
        return {value.r, value.g, value.b, value.a};
    else if constexpr (std::same_as<T, Vec2>)
        return {value.x, value.y};
    else
        return value.x;
}

// A property of an object that has a getter and a setter.
template <class T, T (Object::*Get)() const, Object& (Object::*Set)(T)>
constexpr Property WHOLE{
    // The cast is unchecked. It holds because the public functions below pair each property with a
    // Ref to the type that the property belongs to.
    [](Entity& entity) { return Pack((static_cast<Object&>(entity).*Get)()); },
    [](Entity& entity, TweenNode::Value value) { (static_cast<Object&>(entity).*Set)(Unpack<T>(value)); },
};

// One element of another property, which leaves the rest of it free to change meanwhile.
template <const Property& Whole, int Index>
constexpr Property ELEMENT{
    [](Entity& entity) { return Pack(Whole.get(entity)[Index]); },
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a setter takes its value as every property's does
    [](Entity& entity, TweenNode::Value value) {
        // The whole is read afresh at each write, so X and Y tweens can run on one object
        // together. With Index 0, a whole of (3, 7) and a new value of 5, the setter gets (5, 7).
        TweenNode::Value whole = Whole.get(entity);
        whole[Index] = value.x;
        Whole.set(entity, whole);
    },
};

// Reads and writes a data member directly, so no setter runs when the value changes.
template <class Holder, class T, T Holder::*Member>
constexpr Property FIELD{
    [](Entity& entity) { return Pack(static_cast<Holder&>(entity).*Member); },
    [](Entity& entity, TweenNode::Value value) { static_cast<Holder&>(entity).*Member = Unpack<T>(value); },
};

// ELEMENT takes a property by reference as a template argument, which requires an object with
// static storage. That is why these are named constants and not temporaries.
constexpr Property POSITION = WHOLE<Vec2, &Object::Position, &Object::SetPosition>;
constexpr Property LOCAL = WHOLE<Vec2, &Object::LocalPosition, &Object::SetLocalPosition>;
constexpr Property ANCHORED = WHOLE<Vec2, &Object::AnchoredPosition, &Object::SetAnchoredPosition>;
constexpr Property SIZE = WHOLE<Vec2, &Object::Size, &Object::SetSize>;
constexpr Property SCALE = WHOLE<Vec2, &Object::Scale, &Object::SetScale>;
constexpr Property ROTATION = WHOLE<float, &Object::Rotation, &Object::SetRotation>;
constexpr Property COLOR = FIELD<Renderer, Color, &Renderer::color>;

// The start value is left unset here. From can supply it, and must be called on the returned tween
// to do so.
template <class T>
TweenNode& Glide(Owner target, Property property, T to, float duration, Ease ease, Motion motion = Motion::Glide) {
    TweenNode& node = TweenRunner::Start(target, duration);
    node.motion = motion;
    node.property = property;
    node.to = Pack(to);
    node.ease = ease;
    return node;
}

// For these motions `to` holds the strength of the swing, not a value to arrive at. The ease is
// fixed to Linear, so callers have none to choose.
template <class T>
TweenNode& Swing(Owner target, Property property, T strength, float duration, float frequency, Motion motion) {
    TweenNode& node = Glide(target, property, strength, duration, Ease::Linear, motion);
    node.frequency = frequency;
    return node;
}

} // namespace

Tween Tween::Position(Ref<Object> target, Vec2 to, float duration, Ease ease) {
    return Tween(Glide(target, POSITION, to, duration, ease));
}

Tween Tween::X(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ELEMENT<POSITION, 0>, to, duration, ease));
}

Tween Tween::Y(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ELEMENT<POSITION, 1>, to, duration, ease));
}

Tween Tween::LocalPosition(Ref<Object> target, Vec2 to, float duration, Ease ease) {
    return Tween(Glide(target, LOCAL, to, duration, ease));
}

Tween Tween::LocalX(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ELEMENT<LOCAL, 0>, to, duration, ease));
}

Tween Tween::LocalY(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ELEMENT<LOCAL, 1>, to, duration, ease));
}

Tween Tween::AnchoredPosition(Ref<Object> target, Vec2 to, float duration, Ease ease) {
    return Tween(Glide(target, ANCHORED, to, duration, ease));
}

Tween Tween::AnchoredX(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ELEMENT<ANCHORED, 0>, to, duration, ease));
}

Tween Tween::AnchoredY(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ELEMENT<ANCHORED, 1>, to, duration, ease));
}

// Part 0 of the size is the width, and the height is written back as it was read.
Tween Tween::Width(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ELEMENT<SIZE, 0>, to, duration, ease));
}

Tween Tween::Scale(Ref<Object> target, Vec2 to, float duration, Ease ease) {
    return Tween(Glide(target, SCALE, to, duration, ease));
}

// The single number goes through Pack(float), so that overload has to fill x and y alike for both
// axes to reach it.
Tween Tween::Scale(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, SCALE, to, duration, ease));
}

Tween Tween::ScaleX(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ELEMENT<SCALE, 0>, to, duration, ease));
}

Tween Tween::ScaleY(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ELEMENT<SCALE, 1>, to, duration, ease));
}

// Uses Motion::Turn where the other tweens to a target value use Motion::Glide.
Tween Tween::Rotation(Ref<Object> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ROTATION, to, duration, ease, Motion::Turn));
}

// Shakes the anchored position, so it writes the same property as AnchoredPosition, AnchoredX and
// AnchoredY. Running it beside one of those makes both write to one value.
Tween Tween::ShakePosition(Ref<Object> target, Vec2 strength, float duration, float frequency) {
    return Tween(Swing(target, ANCHORED, strength, duration, frequency, Motion::Shake));
}

Tween Tween::ShakeRotation(Ref<Object> target, float degrees, float duration, float frequency) {
    return Tween(Swing(target, ROTATION, degrees, duration, frequency, Motion::Shake));
}

// As with the single-number Scale, the strength reaches both axes through Pack(float).
Tween Tween::PunchScale(Ref<Object> target, float strength, float duration, float frequency) {
    return Tween(Swing(target, SCALE, strength, duration, frequency, Motion::Punch));
}

// Part 3 is the alpha because Pack(Color) puts it last. Red, green and blue keep what they have at
// each write.
Tween Tween::Alpha(Ref<Renderer> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, ELEMENT<COLOR, 3>, to, duration, ease));
}

Tween Tween::Alpha(Ref<CanvasGroup> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, FIELD<CanvasGroup, float, &CanvasGroup::alpha>, to, duration, ease));
}

// Writes all four parts, alpha included, so it competes with an Alpha tween on the same renderer.
// To leave the opacity unchanged, `to` must carry the present alpha.
Tween Tween::Tint(Ref<Renderer> target, Color to, float duration, Ease ease) {
    return Tween(Glide(target, COLOR, to, duration, ease));
}

Tween Tween::CameraSize(Ref<Camera> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, FIELD<Camera, float, &Camera::size>, to, duration, ease));
}

Tween Tween::Volume(Ref<AudioSource> target, float to, float duration, Ease ease) {
    return Tween(Glide(target, FIELD<AudioSource, float, &AudioSource::volume>, to, duration, ease));
}

} // namespace Engine
