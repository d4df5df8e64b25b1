/*
 * Keeps a list of voices, one for each playing of a clip, and mirrors it to the audio device.
 * Start adds a voice, Advance counts its time down and drops it at the end, and StopVoices removes
 * it early. The list is kept up without a device as well, so IsPlaying does not depend on one.
 * VolumeOf dereferences a voice's source, so voices must go before their source does;
 * AudioSource::OnDisable stops them.
 */
#include "Engine/Audio/Mixer.h"

#include "Engine/App.h"
#include "Engine/PerRun.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t USUAL_VOICES = 64;

PerRun<Mixer> s_mixer;

} // namespace

Mixer& Mixer::Get() {
    return *s_mixer;
}

Mixer::Mixer() : _device(App::GetDevice().audio) {
    _voices.reserve(USUAL_VOICES);
}

void Mixer::Advance(float realSeconds) {
    for (Voice& voice : _voices) {
        if (!voice.loop && !voice.paused && !_suspended)
            voice.secondsLeft -= realSeconds;
        const float volume = VolumeOf(voice);
        // The exchange comes first so that the new volume is stored even without a device, which
        // hears of changes only.
        if (std::exchange(voice.volume, volume) != volume && _device)
            _device->SetVolume(voice.id, volume);
    }
    // The device runs a little behind, and is left to finish the clip.
    std::erase_if(_voices, [](const Voice& voice) { return !voice.loop && voice.secondsLeft <= 0; });
}

void Mixer::SetSuspended(bool suspended) {
    if (std::exchange(_suspended, suspended) == suspended || !_device)
        return;
    // A voice paused by its own source stays paused when the app goes on.
    for (const Voice& voice : _voices)
        _device->SetPaused(voice.id, suspended || voice.paused);
}

void Mixer::SetGroupVolume(MixerGroup group, float volume) {
    _groupVolumes.at(static_cast<std::size_t>(group)) = volume;
}

void Mixer::Play(AudioSource& source) {
    // A source has one main voice at most; its one-shots play on.
    StopVoices([&](const Voice& voice) { return voice.source.Get() == &source && !voice.oneShot; });
    Start({.source = source, .loop = source.loop}, source.clip);
}

void Mixer::PlayOneShot(AudioSource& source, AudioClip clip, float volumeScale) {
    Start({.source = source, .oneShot = true, .volumeScale = volumeScale}, clip);
}

void Mixer::Stop(const AudioSource& source) {
    StopVoices([&](const Voice& voice) { return voice.source.Get() == &source; });
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
    // The flag is changed before the device is checked, and a device is told only of a real
    // change.
    for (Voice& voice : _voices)
        if (voice.source.Get() == &source && std::exchange(voice.paused, paused) != paused && _device)
            _device->SetPaused(voice.id, paused || _suspended);
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices,
                               [&](const Voice& voice) { return voice.source.Get() == &source && !voice.paused; });
}

void Mixer::Start(Voice voice, AudioClip clip) {
    if (!clip || !voice.source->IsLive())
        return;
    voice.id = ++_lastId;
    // The group is fixed for the voice's life, while the source's volume and mute are read again
    // in each Advance.
    voice.group = voice.source->group;
    voice.secondsLeft = clip.Length();
    voice.volume = VolumeOf(voice);
    _voices.push_back(voice);
    if (!_device)
        return;
    _device->Play(voice.id, *clip._asset, voice.volume, voice.loop);
    // voice.paused stays false, so SetSuspended(false) sets this voice going.
    if (_suspended)
        _device->SetPaused(voice.id, true);
}

float Mixer::VolumeOf(const Voice& voice) const {
    if (voice.source->muted)
        return 0;
    return voice.source->volume * voice.volumeScale * _groupVolumes.at(static_cast<std::size_t>(voice.group));
}

template <class Matches> void Mixer::StopVoices(const Matches& matches) {
    // The device is told first, since erasing a voice loses its id.
    for (const Voice& voice : _voices)
        if (_device && matches(voice))
            _device->Stop(voice.id);
    std::erase_if(_voices, matches);
}

} // namespace Engine
