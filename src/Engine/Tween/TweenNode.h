#pragma once

#include "Engine/Tween/Tween.h"

#include <glm/vec4.hpp>

namespace Engine {

// Inside the engine: one tween, or one sequence with its steps hanging below it.
struct TweenNode {
    using Value = glm::vec4;
    static constexpr int ENDLESS = -1;
    // Earlier than anything on a node's clock, so that what happens at time 0 is still to come.
    static constexpr double NOT_BEGUN = -1;

    enum class Motion { None, Glide, Turn, Shake, Punch };

    struct Property {
        Value (*get)(Entity&) = nullptr;
        void (*set)(Entity&, Value) = nullptr;
    };

    struct OwnedCallback {
        Owner owner;
        Tween::Callback call;
    };

    std::uint64_t id = 0;
    std::uint32_t slot = 0;

    // What it animates. A swing keeps its strength in `to`, and in `from` how much of it the target now carries.
    Owner target;
    Motion motion = Motion::None;
    Property property;
    std::function<void(float)> apply;
    Value from{};
    Value to{};
    bool knowsStart = false;
    Ease ease = Ease::Linear;
    float frequency = 0;

    double delay = 0;
    double duration = 0;
    int cycles = 1;
    Cycle cycleMode = Cycle::Restart;
    OwnedCallback onUpdate;
    OwnedCallback onComplete;

    // As a step: when it starts on its sequence's clock.
    double start = 0;
    TweenNode* parent = nullptr;
    TweenNode* previous = nullptr;
    TweenNode* next = nullptr;
    // As a sequence.
    TweenNode* firstStep = nullptr;
    TweenNode* lastStep = nullptr;
    // As the outermost node.
    double elapsed = NOT_BEGUN;
    std::uint64_t birthFrame = 0;
    bool realTime = false;
    bool stopped = false;

    // Infinite for an endless node.
    double Length() const;
    TweenNode& Root();
    bool Holds(EntityId entity) const;
    void Append(TweenNode& step, double at);

    // Moves an outermost node on by that much time.
    void Advance(double seconds);

private:
    void Play(double fromTime, double toTime, TweenNode& root);
    void PlayCycles(double fromTime, double toTime, TweenNode& root);
    void PlaySteps(double fromTime, double toTime, TweenNode& root) const;
    int CycleAt(double time) const;
    bool IsBackwards(int cycle) const { return cycleMode == Cycle::Yoyo && cycle % 2 == 1; }
    void Show(double time);
    void Glide(float share);
    void Swing(float progress);
};

} // namespace Engine
