#pragma once

#include "Engine/Tween/Tween.h"

namespace Engine {

// A tween made of steps, which may be sequences themselves. Time left over from one step goes into the next.
// Add the steps first; Loop, RealTime and OnComplete come last.
//
//     Sequence(*this)
//         .Then(Tween::Scale(badge, 1.1f, 0.2f, Ease::OutBack))
//         .With(Tween::Rotation(badge, 0, 0.3f))
//         .Wait(1)
//         .Call([this] { Dismiss(); });
class Sequence : public Tween {
public:
    explicit Sequence(Owner owner);

    // Starts once everything before it has ended.
    Sequence Then(Tween step) const;
    // Starts together with the step before it.
    Sequence With(Tween step) const;
    Sequence Wait(float seconds) const;
    // Not called while a yoyo plays backwards.
    Sequence Call(Callback callback) const;
};

} // namespace Engine
