#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <optional>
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

    // Throws for a state that it does not have.
    void Play(std::string_view state);

private:
    void OnEnable() override;
    void OnFrame() override;

    void Enter(std::size_t state);
    void Tell(std::size_t state, void (StateBehaviour::*event)());
    void ShowFrame(const AnimationState& state);

    std::optional<std::size_t> _state;
    std::size_t _frame = 0;
    float _timeOnFrame = 0;
};

} // namespace Engine
