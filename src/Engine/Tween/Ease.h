#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// The curve's value at `t`: exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace Engine
