#pragma once

#include "Game/Utils/Audio/SoundSO.h"
#include "Game/Utils/Prelude.h"

namespace Vexo::Sound {

// Plays the sound effects, unless the player has switched them off. Its object also carries an audio source.
class SoundController : public Component {
public:
    explicit SoundController(SoundSO soundsSO) : _soundsSO(std::move(soundsSO)) {}

    // Plays one of the effect's variants: on `source` in place of what that plays, or else as a one-shot.
    static void PlaySound(SoundType sound, Ref<AudioSource> source = {}, float volume = 1);
    // Fades the source out, or without one the controller's own, and leaves it stopped at volume 1.
    static void StopSound(Ref<AudioSource> source = {}, float fadeDuration = 0.5f);

private:
    void OnCreate() override;

    static inline Ref<SoundController> s_instance;

    SoundSO _soundsSO;
    Ref<AudioSource> _audioSource;
};

} // namespace Vexo::Sound
