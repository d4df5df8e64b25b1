/*
 * Steps through lists of sprites and writes the current one into the sprite renderer or image on
 * the same object. OnFrame adds up game time and moves on, by ShowFrame within a state and by Play
 * into the next. Play and OnEnable both end in Enter, which tells the behaviours of the state left
 * before those of the state entered.
 */
#include "Engine/Render/Animator.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Image.h"

#include <fmt/core.h>

namespace Engine {

namespace {

constexpr float SHORTEST_FRAME = 0.001f;

} // namespace

void Animator::Play(std::string_view state) {
    const auto found = std::find_if(states.begin(), states.end(), [&](const auto& each) { return each.name == state; });
    if (found == states.end())
        throw std::invalid_argument(fmt::format("{} has no animation state {}", Host().Name(), state));
    _timeOnFrame = 0;
    Enter(static_cast<std::size_t>(found - states.begin()));
}

void Animator::OnEnable() {
    // Cleared first, so that Enter sends no exit to a state from before.
    _state.reset();
    _timeOnFrame = 0;
    if (!states.empty())
        Enter(0);
}

void Animator::OnFrame() {
    // States may be filled in after enabling; the first then starts here.
    if (!_state)
        OnEnable();
    if (!_state)
        return;

    _timeOnFrame += Time::Delta();
    // At 0.1 a sprite, a delta of 0.25 moves on two sprites and keeps 0.05.
    while (IsLive()) {
        const AnimationState& state = states[*_state];
        // The lower bound makes each pass use up time, so a frame time of zero cannot trap the
        // loop.
        const float frameTime = std::max(state.frameTime, SHORTEST_FRAME);
        if (_timeOnFrame < frameTime)
            return;
        _timeOnFrame -= frameTime;
        if (++_frame >= state.frames.size() && !state.next.empty()) {
            // Play sets the time to zero, so the remainder is carried past it.
            const float leftOver = _timeOnFrame;
            Play(state.next);
            _timeOnFrame = leftOver;
        } else {
            ShowFrame(state);
        }
    }
}

void Animator::Enter(std::size_t state) {
    if (const auto left = std::exchange(_state, std::nullopt))
        Tell(*left, &StateBehaviour::OnStateExit);
    _state = state;
    _frame = 0;
    ShowFrame(states[state]);
    Tell(state, &StateBehaviour::OnStateEnter);
}

void Animator::Tell(std::size_t state, void (StateBehaviour::*event)()) {
    for (const auto& behaviour : states[state].behaviours)
        ((*behaviour).*event)();
}

void Animator::ShowFrame(const AnimationState& state) {
    const std::vector<Sprite>& frames = state.frames;
    if (frames.empty())
        return;
    // OnFrame may have counted one past the end; wrapping here is what loops a state.
    _frame %= frames.size();
    if (auto* renderer = Host().Find<SpriteRenderer>())
        renderer->sprite = frames[_frame];
    else if (auto* image = Host().Find<Image>())
        image->sprite = frames[_frame];
}

} // namespace Engine
