/*
 * Evaluates easing curves through GLM's easing functions.
 */
#include "Engine/Tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace Engine {

float Evaluate(Ease ease, float t) {
    // Settles the ends without asking GLM, whose functions expect t from 0 to 1: -0.2 gives 0 and
    // 1.3 gives 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::InOutBack: return glm::backEaseInOut(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    // Reached only by a value that is none of the enumerators, which then runs linearly.
    return t;
}

} // namespace Engine
