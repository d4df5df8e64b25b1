/*
 * Swings from one side to the other and back, then rests.
 */
#include "Game/UI/Anim/NotiSwing.h"

void NotiSwing::OnEnable() {
    // The sequence ends at this same angle, so each restart joins without a jump.
    Host().SetRotation(-swingAngle);
    _rotateSequence = Sequence(*this)
                          .Then(Tween::Rotation(Host(), swingAngle, duration, Ease::InOutSine))
                          .Then(Tween::Rotation(Host(), -swingAngle, duration, Ease::InOutSine))
                          .Wait(delayAfterFullSwing)
                          .Loop(Cycle::Restart);
}
