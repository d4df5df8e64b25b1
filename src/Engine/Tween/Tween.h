#pragma once

#include "Engine/Math.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Engine {

class AudioSource;
class Camera;
class CanvasGroup;
class Renderer;
struct TweenNode;

// How a tween goes on after its first cycle: from the start again, backwards, or onwards from where it ended.
enum class Cycle { Restart, Yoyo, Incremental };

// A handle to an animation. The static functions start one, in game time; it reads its start value when it
// begins to play. It goes on while its target is inactive, and ends without callbacks when that is destroyed.
// A default handle names none, and letting a handle go does not stop its tween.
//
//     _pulse = Tween::Scale(hint, 1.2f, 0.5f, Ease::Linear).Loop(Cycle::Yoyo);
//     Tween::Delay(*this, 1.5f, [this] { SpawnNextCustomer(); });
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;

    Tween() = default;

    // The target of these is the object, also when it is named by one of its components.
    static Tween Position(Ref<Object> target, Vec2 to, float duration, Ease ease = DEFAULT_EASE);
    static Tween X(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween Y(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween LocalPosition(Ref<Object> target, Vec2 to, float duration, Ease ease = DEFAULT_EASE);
    static Tween LocalX(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween LocalY(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween AnchoredPosition(Ref<Object> target, Vec2 to, float duration, Ease ease = DEFAULT_EASE);
    static Tween AnchoredX(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween AnchoredY(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween Width(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween Scale(Ref<Object> target, Vec2 to, float duration, Ease ease = DEFAULT_EASE);
    static Tween Scale(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween ScaleX(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween ScaleY(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);
    // Turns the shorter way, unless From gives the start: From(0) to -360 is one full turn.
    static Tween Rotation(Ref<Object> target, float to, float duration, Ease ease = DEFAULT_EASE);

    // Swings that die away, `frequency` of them a second. They add to the local placement, so that overlapping
    // ones leave nothing behind. A shake goes both ways; a punch strikes out and rebounds only a little.
    static Tween ShakePosition(Ref<Object> target, Vec2 strength, float duration, float frequency = 10);
    static Tween ShakeRotation(Ref<Object> target, float degrees, float duration, float frequency = 10);
    static Tween PunchScale(Ref<Object> target, float strength, float duration, float frequency = 10);

    // The target of these is the component.
    static Tween Alpha(Ref<Renderer> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween Alpha(Ref<CanvasGroup> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween Tint(Ref<Renderer> target, Color to, float duration, Ease ease = DEFAULT_EASE);
    static Tween CameraSize(Ref<Camera> target, float to, float duration, Ease ease = DEFAULT_EASE);
    static Tween Volume(Ref<AudioSource> target, float to, float duration, Ease ease = DEFAULT_EASE);

    // Hands each value to `apply`: for fills, counters, material properties, paths.
    static Tween Value(Owner target, float from, float to, float duration, Ease ease, std::function<void(float)> apply);
    // Calls back that much later. Unlike a routine's wait, it survives its owner being deactivated.
    static Tween Delay(Owner owner, float seconds, Callback callback);

    // Stops the tweens whose target or owner is exactly this entity, and the sequences that hold one.
    static void StopAll(Owner target);

    // These set up a tween that was just started.
    Tween From(float value) const;
    Tween After(float delay) const;
    Tween Cycles(int count, Cycle mode) const;
    Tween Loop(Cycle mode) const;
    // Inside a sequence, only the outermost sequence's clock counts.
    Tween RealTime(bool realTime = true) const;
    Tween OnUpdate(Owner owner, Callback callback) const;
    Tween OnComplete(Owner owner, Callback callback) const;

    bool IsAlive() const;
    // Leaves the value where it is and calls nothing back. A tween in a sequence stops the sequence.
    void Stop() const;

protected:
    explicit Tween(const TweenNode& node);
    static TweenNode* NodeOf(const Tween& tween);

private:
    template <class Change> Tween Configure(const Change& change) const;

    std::uint64_t _id = 0;
    std::uint32_t _slot = 0;
};

} // namespace Engine
