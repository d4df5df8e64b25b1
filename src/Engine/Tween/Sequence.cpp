/*
 * Places steps on a sequence's time line by choosing the start passed to Append. Each method
 * returns the same handle, and adds nothing once the sequence's node is gone.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Tween/TweenRunner.h"

namespace Engine {

Sequence::Sequence(Owner owner) : Tween(TweenRunner::Start(owner, 0)) {}

Sequence Sequence::Then(Tween step) const {
    TweenNode* sequence = NodeOf(*this);
    TweenNode* node = NodeOf(step);
    if (sequence && node)
        sequence->Append(*node, sequence->duration);
    return *this;
}

// Reuses the last step's start, or 0 if there is none: beside a step that starts at 2, this one
// starts at 2 as well.
Sequence Sequence::With(Tween step) const {
    TweenNode* sequence = NodeOf(*this);
    TweenNode* node = NodeOf(step);
    if (sequence && node)
        sequence->Append(*node, sequence->lastStep ? sequence->lastStep->start : 0);
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    const TweenNode* sequence = NodeOf(*this);
    return sequence ? Then(Delay(sequence->target, seconds, {})) : *this;
}

Sequence Sequence::Call(Callback callback) const {
    const TweenNode* sequence = NodeOf(*this);
    return sequence ? Then(Delay(sequence->target, 0, std::move(callback))) : *this;
}

} // namespace Engine
