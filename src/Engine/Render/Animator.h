#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Something to do when an animation state is entered or left.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
};

struct AnimationState {
    std::string name;
    std::vector<Sprite> frames;
    float frameTime = 0.1f;
    // The state that follows the last frame. Without one the frames loop.
    std::string next{};
    std::vector<std::shared_ptr<StateBehaviour>> behaviours{};
};

// Plays frames on its object's sprite renderer or image, in game time, from the first state whenever it is enabled.
class Animator : public Component {
public:
    std::vector<AnimationState> states;

    void Play(std::string_view state);
};

} // namespace Engine
