#pragma once

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Ref.h"

#include <array>
#include <vector>

namespace Engine {

// Keeps the run's voices by the engine's clock, and tells the device, if there is one, what to do with them.
class Mixer {
public:
    static Mixer& Get();

    Mixer();

    // For the runtime: once a frame, and whenever the app is paused or goes on.
    void Advance(float realSeconds);
    void SetSuspended(bool suspended);

    void SetGroupVolume(MixerGroup group, float volume);
    void Play(AudioSource& source);
    void PlayOneShot(AudioSource& source, AudioClip clip, float volumeScale);
    // These take in the source's one-shots.
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;

private:
    struct Voice {
        Ref<AudioSource> source;
        bool oneShot = false;
        bool loop = false;
        float volumeScale = 1;
        MixerGroup group = MixerGroup::Effects;
        VoiceId id = 0;
        float secondsLeft = 0;
        float volume = 0;
        bool paused = false;
    };

    void Start(Voice voice, AudioClip clip);
    float VolumeOf(const Voice& voice) const;
    template <class Matches> void StopVoices(const Matches& matches);

    AudioDevice* _device;
    std::vector<Voice> _voices;
    std::array<float, 3> _groupVolumes{1, 1, 1};
    VoiceId _lastId = 0;
    bool _suspended = false;
};

} // namespace Engine
