/*
 * Plays and stops sound effects through static calls that share one instance's table and audio
 * source. PlaySound picks a random variant from the effect's row, and StopSound fades a source
 * before stopping it.
 */
#include "Game/Utils/Audio/SoundController.h"

#include "Game/Utils/Data/DataManager.h"

namespace Vexo::Sound {

void SoundController::OnCreate() {
    // The first instance stays in charge; a later one never fetches an audio source.
    if (s_instance)
        return;
    s_instance = *this;
    _audioSource = Host().Get<AudioSource>();
}

void SoundController::PlaySound(SoundType sound, Ref<AudioSource> source, float volume) {
    if (!s_instance || !DataManager::Ins || !Player().isSound)
        return;

    const SoundList& row = s_instance->_soundsSO.sounds.at(static_cast<std::size_t>(sound));
    const AudioClip clip = Random().Pick(row.sounds);
    if (source) {
        source->group = row.mixer;
        source->clip = clip;
        // A row volume of 2 and a caller's volume of 0.25 give 0.5.
        source->volume = row.volume * volume;
        source->Play();
    } else {
        s_instance->_audioSource->group = row.mixer;
        s_instance->_audioSource->PlayOneShot(clip, row.volume * volume);
    }
}

void SoundController::StopSound(Ref<AudioSource> source, float fadeDuration) {
    if (!source && s_instance)
        source = s_instance->_audioSource;
    if (!source)
        return;

    // Captures the source by value, since the tween may call this after StopSound has returned.
    const auto stop = [source] {
        source->Stop();
        source->volume = 1;
    };
    // An earlier fade would otherwise keep writing the volume and run its own stop.
    Tween::StopAll(source);
    if (fadeDuration <= 0)
        stop();
    else if (source->IsPlaying())
        Tween::Volume(source, 0, fadeDuration).OnComplete(source, stop);
}

} // namespace Vexo::Sound
