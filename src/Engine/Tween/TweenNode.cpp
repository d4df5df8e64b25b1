/*
 * Moves a tree of tweens along its clock and writes the resulting values to their targets. Advance
 * turns a step of time into a span on the outermost node's clock. Play drops spans that miss its
 * node, PlayCycles splits the rest by cycle, and PlaySteps shifts them onto each step's own clock,
 * until Show turns a time into a value. The outermost node is handed down as `root`, so that a
 * stop anywhere ends the whole tree.
 */
#include "Engine/Tween/TweenNode.h"

#include "Engine/Failure.h"

#include <limits>
#include <numbers>

namespace Engine {
namespace {

// Sums of frame times may fall a hair short of a round duration.
constexpr double TIME_SLACK = 1e-5;
constexpr float PUNCH_REBOUND = 0.3f;
// The second axis of a shake swings at its own pace, so that the target does not just slide along a diagonal.
constexpr float CROSS_PACE = 1.7f;

void Notify(const TweenNode::OwnedCallback& callback) {
    if (callback.call && callback.owner)
        Guarded(callback.call);
}

} // namespace

// The delay counts once, ahead of all cycles: a delay of 0.5 and three cycles of 2 make 6.5.
double TweenNode::Length() const {
    return cycles == ENDLESS ? std::numeric_limits<double>::infinity() : delay + duration * cycles;
}

TweenNode& TweenNode::Root() {
    return parent ? parent->Root() : *this;
}

bool TweenNode::Holds(EntityId entity) const {
    for (const TweenNode* step = firstStep; step; step = step->next)
        if (step->Holds(entity))
            return true;
    return target && target->Id() == entity;
}

void TweenNode::Append(TweenNode& step, double at) {
    step.parent = this;
    step.start = at;
    step.previous = lastStep;
    (lastStep ? lastStep->next : firstStep) = &step;
    lastStep = &step;
    // An endless step makes this infinite, which keeps CycleAt at cycle 0.
    duration = std::max(duration, at + step.Length());
}

void TweenNode::Advance(double seconds) {
    const double before = elapsed;
    // On the first call `before` stays at NOT_BEGUN while the clock starts from 0, so even a step
    // of 0 seconds plays time 0.
    elapsed = std::max(before, 0.0) + seconds;
    if (elapsed + TIME_SLACK >= Length())
        elapsed = Length() + TIME_SLACK;
    if (elapsed != before)
        Play(before, elapsed, *this);
}

// Plays what lies between two times of this node's clock. They come in reverse while a yoyo around it plays back.
void TweenNode::Play(double fromTime, double toTime, TweenNode& root) {
    const double end = Length();
    const bool forwards = toTime >= fromTime;
    // A span that starts on the far end is left out, so an end is crossed just once: with a length
    // of 3, 2.9 to 3 plays and 3 to 3.1 does not.
    if (forwards ? toTime < delay || fromTime >= end : toTime >= end || fromTime < delay)
        return;
    if (!target) {
        root.stopped = true;
        return;
    }

    if (firstStep)
        PlayCycles(fromTime - delay, toTime - delay, root);
    else if (motion != Motion::None)
        Show(toTime - delay);
    if (!root.stopped)
        Notify(onUpdate);
    if (!root.stopped && forwards && toTime >= end) {
        // Set before the callback, so that the tween's handle already counts as ended inside it.
        root.stopped = this == &root;
        Notify(onComplete);
    }
}

void TweenNode::PlayCycles(double fromTime, double toTime, TweenNode& root) {
    const int first = CycleAt(fromTime);
    const int last = CycleAt(toTime);
    const int step = toTime >= fromTime ? 1 : -1;
    // One long frame may cross several cycles: with a duration of 1, 0.8 to 2.3 plays cycle 0 as
    // 0.8 to 2.3, cycle 1 as -0.2 to 1.3 and cycle 2 as -1.2 to 0.3.
    for (int cycle = first; cycle != last + step && !root.stopped; cycle += step) {
        // Times beyond the cycle's ends are passed on as they are, so its steps get to begin and to finish.
        const double cycleStart = cycle == 0 ? 0 : cycle * duration;
        const double enter = fromTime - cycleStart;
        const double leave = toTime - cycleStart;
        if (IsBackwards(cycle))
            PlaySteps(duration - enter, duration - leave, root);
        else
            PlaySteps(enter, leave, root);
    }
}

void TweenNode::PlaySteps(double fromTime, double toTime, TweenNode& root) const {
    const bool forwards = toTime >= fromTime;
    for (TweenNode* step = forwards ? firstStep : lastStep; step && !root.stopped;
         step = forwards ? step->next : step->previous)
        step->Play(fromTime - step->start, toTime - step->start, root);
}

int TweenNode::CycleAt(double time) const {
    if (time <= 0 || duration <= 0)
        return 0;
    // The cap keeps the very end in the last cycle: three cycles of 2 give cycle 2 at time 6, so
    // progress is 1 and not 0. The endless cap leaves room for the `last + step` in PlayCycles.
    const int lastCycle = cycles == ENDLESS ? std::numeric_limits<int>::max() - 1 : cycles - 1;
    return static_cast<int>(std::min<double>(time / duration, lastCycle));
}

void TweenNode::Show(double time) {
    const int cycle = CycleAt(time);
    float progress = duration > 0 ? Clamp01(static_cast<float>(time / duration - cycle)) : 1;
    if (IsBackwards(cycle))
        progress = 1 - progress;

    if (motion == Motion::Shake || motion == Motion::Punch)
        Swing(progress);
    else
        Glide(Evaluate(ease, progress) + (cycleMode == Cycle::Incremental ? static_cast<float>(cycle) : 0));
}

void TweenNode::Glide(float share) {
    // The start is read once, at the first value shown. A turn then moves it to the near side of
    // the goal: 350 to 10 runs from -10 to 10.
    if (!std::exchange(knowsStart, true)) {
        from = property.get(*target);
        if (motion == Motion::Turn)
            from.x = to.x - DeltaAngle(from.x, to.x);
    }
    // Written so that both ends are met exactly.
    const Value value = from * (1 - share) + to * share;
    if (apply)
        Guarded([&] { apply(value.x); });
    else
        property.set(*target, value);
}

void TweenNode::Swing(float progress) {
    const float phase = std::numbers::pi_v<float> * frequency * static_cast<float>(duration) * progress;
    Value wave{std::sin(phase), std::sin(phase * CROSS_PACE), 0, 0};
    if (motion == Motion::Punch)
        wave = Value(wave.x < 0 ? wave.x * PUNCH_REBOUND : wave.x);
    const Value offset = to * wave * (1 - progress * progress);
    // Takes out the offset of the last call before adding the new one, so changes by others stay:
    // a target at 100 that carries 3 goes to 102 for an offset of 5. The last offset is 0.
    property.set(*target, property.get(*target) - from + offset);
    from = offset;
}

} // namespace Engine
