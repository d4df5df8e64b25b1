#pragma once

#include "Game/Utils/Audio/SoundController.h"

namespace Vexo::Sound {

// Plays a sound when its animation state is entered.
class PlaySoundEnter : public StateBehaviour {
public:
    explicit PlaySoundEnter(SoundType sound, float volume = 1) : _sound(sound), _volume(volume) {}
    void OnStateEnter() override { SoundController::PlaySound(_sound, {}, _volume); }

private:
    SoundType _sound;
    float _volume;
};

// Plays a sound when its animation state is left.
class PlaySoundExit : public StateBehaviour {
public:
    explicit PlaySoundExit(SoundType sound, float volume = 1) : _sound(sound), _volume(volume) {}
    void OnStateExit() override { SoundController::PlaySound(_sound, {}, _volume); }

private:
    SoundType _sound;
    float _volume;
};

} // namespace Vexo::Sound
