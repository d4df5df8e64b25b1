/*
 * Implements Tween as a light handle: it stores a node's id and slot and asks TweenRunner for the
 * node at each use. The chained setters go through Configure, so they do nothing once the node is
 * gone and still return the handle.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenRunner.h"

namespace Engine {

Tween::Tween(const TweenNode& node) : _id(node.id), _slot(node.slot) {}

TweenNode* Tween::NodeOf(const Tween& tween) {
    return TweenRunner::Find(tween._slot, tween._id);
}

template <class Change> Tween Tween::Configure(const Change& change) const {
    if (TweenNode* node = NodeOf(*this))
        change(*node);
    return *this;
}

// There is no property to read a start from, so From supplies it here and sets knowsStart.
Tween Tween::Value(Owner target, float from, float to, float duration, Ease ease, std::function<void(float)> apply) {
    TweenNode& node = TweenRunner::Start(target, duration);
    node.motion = TweenNode::Motion::Glide;
    node.apply = std::move(apply);
    node.to.x = to;
    node.ease = ease;
    return Tween(node).From(from);
}

// The callback takes the node's onComplete place, so a later OnComplete on this tween replaces it.
Tween Tween::Delay(Owner owner, float seconds, Callback callback) {
    return Tween(TweenRunner::Start(owner, seconds)).OnComplete(owner, std::move(callback));
}

void Tween::StopAll(Owner target) {
    if (target)
        TweenRunner::StopAll(target->Id());
}

Tween Tween::From(float value) const {
    return Configure([=](TweenNode& node) {
        node.from = TweenNode::Value(value);
        node.knowsStart = true;
    });
}

// A negative delay counts as 0.
Tween Tween::After(float delay) const {
    return Configure([=](TweenNode& node) { node.delay = std::max(delay, 0.0f); });
}

// A count below 1 becomes 1, so 0 still plays once.
Tween Tween::Cycles(int count, Cycle mode) const {
    return Configure([=](TweenNode& node) {
        node.cycles = std::max(count, 1);
        node.cycleMode = mode;
    });
}

Tween Tween::Loop(Cycle mode) const {
    return Configure([=](TweenNode& node) {
        node.cycles = TweenNode::ENDLESS;
        node.cycleMode = mode;
    });
}

Tween Tween::RealTime(bool realTime) const {
    return Configure([=](TweenNode& node) { node.realTime = realTime; });
}

Tween Tween::OnUpdate(Owner owner, Callback callback) const {
    // Capturing by reference is enough, because Configure runs the change before it returns.
    return Configure([&](TweenNode& node) { node.onUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(Owner owner, Callback callback) const {
    return Configure([&](TweenNode& node) { node.onComplete = {owner, std::move(callback)}; });
}

bool Tween::IsAlive() const {
    return NodeOf(*this) != nullptr;
}

// Marks what Root() returns, which need not be this node, and removes nothing itself.
void Tween::Stop() const {
    Configure([](TweenNode& node) { node.Root().stopped = true; });
}

} // namespace Engine
