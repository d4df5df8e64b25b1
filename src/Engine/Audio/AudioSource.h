#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine {

enum class MixerGroup { Effects, Ambience, Music };

// Scales everything that plays through the group.
void SetGroupVolume(MixerGroup group, float volume);

// Plays one clip at a time, and any number of one-shots beside it. It stops when it is no longer live.
// What it reports follows the engine's clock, so it is the same with and without a sound card.
class AudioSource : public Component {
public:
    AudioClip clip;
    MixerGroup group = MixerGroup::Effects;
    float volume = 1;
    bool loop = false;
    // Silences it whatever its volume.
    bool muted = false;

    // From the start.
    void Play();
    void Stop();
    void Pause();
    // Goes on after Pause; does nothing to a source that was stopped.
    void Resume();
    bool IsPlaying() const;

    // Plays to its end, at the source's volume times `volumeScale`.
    void PlayOneShot(AudioClip oneShot, float volumeScale = 1);

private:
    void OnDisable() override;
};

} // namespace Engine
