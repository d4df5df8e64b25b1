#pragma once

#include "Game/Utils/Prelude.h"

// Pops a picture up, floats it away and deactivates itself. It uses its object's image and canvas group, and adds
// those that are missing.
class FeedbackTextEffect : public Component {
public:
    void PlayAnim(Sprite sprite, Vec2 startWorldPos);

private:
    float _flyDistancePixel = 100;
};
