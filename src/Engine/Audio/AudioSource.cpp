/*
 * Forwards every call to the run's Mixer, which keeps all playing state; the source itself holds
 * only settings. The mixer tells sources apart by address.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Mixer.h"

namespace Engine {

void SetGroupVolume(MixerGroup group, float volume) {
    Mixer::Get().SetGroupVolume(group, volume);
}

void AudioSource::Play() {
    Mixer::Get().Play(*this);
}

void AudioSource::Stop() {
    Mixer::Get().Stop(*this);
}

void AudioSource::Pause() {
    Mixer::Get().SetPaused(*this, true);
}

void AudioSource::Resume() {
    Mixer::Get().SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    return Mixer::Get().IsPlaying(*this);
}

void AudioSource::PlayOneShot(AudioClip oneShot, float volumeScale) {
    Mixer::Get().PlayOneShot(*this, oneShot, volumeScale);
}

// Mixer::Stop matches by source alone, so running one-shots end here too.
void AudioSource::OnDisable() {
    Stop();
}

} // namespace Engine
