/*
 * Works out an object's placement from its anchors, pivot, rotation and scale. Setters end in
 * Change, which calls Moved only when a value really differs; Moved marks the subtree stale, and
 * the next ToWorld rebuilds the cached transform. Sizes are not cached but derived from the parent
 * on each call.
 */
#include "Engine/Scene/Object.h"

namespace Engine {
namespace {

// Under a mirrored parent, a turn shows in the world as the opposite turn.
float TurnSign(const Object* parent) {
    return parent ? Sign(parent->ToWorld().Determinant()) : 1;
}

} // namespace

Object& Object::SetRotation(float degrees) {
    return Change(_rotation, degrees);
}

Object& Object::SetScale(Vec2 scale) {
    return Change(_scale, scale);
}

Object& Object::SetPosition(Vec2 position) {
    return SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

float Object::WorldRotation() const {
    return (_parent ? _parent->WorldRotation() : 0) + TurnSign(_parent) * _rotation;
}

// Reverses WorldRotation. Under a mirrored parent at 30 degrees, asking for 20 gives a difference
// of -10, which the sign turns into a local 10.
Object& Object::SetWorldRotation(float degrees) {
    return SetRotation(TurnSign(_parent) * DeltaAngle(_parent ? _parent->WorldRotation() : 0, degrees));
}

Object& Object::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    return SetAnchors(anchor, anchor).SetPivot(Anchor::CENTER).SetAnchoredPosition(position).SetExtraSize(size);
}

Object& Object::Stretch(Vec2 margin) {
    return SetAnchors(Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT).SetOffsets(margin, -margin);
}

Object& Object::SetAnchoredPosition(Vec2 position) {
    return Change(_anchoredPosition, position);
}

Object& Object::SetAnchors(Vec2 min, Vec2 max) {
    return Change(_anchors, {min, max});
}

Object& Object::SetPivot(Vec2 pivot) {
    return Change(_pivot, pivot);
}

Vec2 Object::Size() const {
    return AnchoredSpan() + _extraSize;
}

Object& Object::SetExtraSize(Vec2 size) {
    return Change(_extraSize, size);
}

Rect Object::Offsets() const {
    const Vec2 min = _anchoredPosition - _extraSize * _pivot;
    return {min, min + _extraSize};
}

Object& Object::SetOffsets(Vec2 min, Vec2 max) {
    // With a pivot of 0.5, Stretch by 10 passes 10 and -10: the extra size is -20 and the position
    // 10 - 20 * 0.5 = 0.
    return SetExtraSize(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Vec2 Object::AnchorPoint() const {
    // Measured from the parent's pivot, the zero of its local space: in a parent 200 wide with
    // pivot 0.5, anchors at 1 give 200 * (1 - 0.5) = 100.
    return _parent ? _parent->Size() * (_anchors.min + _anchors.Size() * _pivot - _parent->_pivot) : Vec2{};
}

Vec2 Object::AnchoredSpan() const {
    // Equal anchors span nothing, which also spares the walk up the parents' sizes.
    return _parent && _anchors.min != _anchors.max ? _parent->Size() * _anchors.Size() : Vec2{};
}

// Everything below a stale object is stale too, so the marking stops at the first one.
void Object::Moved() {
    if (std::exchange(_placementStale, true))
        return;
    if (_reportsMoves)
        for (const auto& component : _components)
            component->OnMoved();
    for (const auto& child : _children)
        child->Moved();
}

void Object::UpdatePlacement() const {
    const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
    // Reading through ToWorld refreshes the parent first, so no fresh object is left below a stale
    // one. Moved relies on that when it stops early.
    _toWorld = _parent ? _parent->ToWorld() * local : local;
    _placementStale = false;
}

} // namespace Engine
