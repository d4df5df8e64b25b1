#pragma once

#include "Game/Utils/Audio/MusicSO.h"
#include "Game/Utils/Prelude.h"

namespace Vexo::Music {

// Plays one tune at a time, fading the old one out and the new one in. Its object also carries an audio source.
class MusicController : public Component {
public:
    explicit MusicController(MusicSO musicSO) : _musicSO(std::move(musicSO)) {}

    static void PlayMusic(MusicType musicType);
    // Applies the player's music switch and volume to what is playing.
    static void UpdateMusicState();
    static void SetMasterVolume(float volume);

private:
    void OnCreate() override;

    void Play(MusicType musicType);
    Routine FadeTo(MusicTrack track);
    Routine FadeVolume(float from, float to);

    static inline Ref<MusicController> s_instance;

    MusicSO _musicSO;
    float _fadeDuration = 1.5f;
    Ref<AudioSource> _audioSource;
    RoutineHandle _fadeCoroutine;
    // What is playing, or will be once the fade has swapped the clips.
    AudioClip _requestedClip;
    float _currentTrackVolume = 0.5f;
};

} // namespace Vexo::Music
