/*
 * Cross-fades the music on a single audio source. PlayMusic hands a request to the live instance,
 * where Play looks up the row and replaces any running fade with a new one; that fade lowers the
 * old tune, swaps the clip and raises the new one. The music switch and master volume come from
 * the player's record, and UpdateMusicState applies a change of either to the source.
 */
#include "Game/Utils/Audio/MusicController.h"

#include "Game/Utils/Data/DataManager.h"

namespace Vexo::Music {
namespace {

bool IsMusicOn() {
    return DataManager::Ins && Player().isMusic;
}

// Without a data manager the volume counts as full, yet IsMusicOn counts the music as off.
float MasterVolume() {
    return DataManager::Ins ? Clamp01(Player().musicVolume) : 1;
}

} // namespace

void MusicController::OnCreate() {
    if (Scene::ClaimInstance(s_instance, *this))
        _audioSource = Host().Get<AudioSource>();
}

void MusicController::PlayMusic(MusicType musicType) {
    if (s_instance)
        s_instance->Play(musicType);
}

void MusicController::Play(MusicType musicType) {
    _audioSource->muted = !IsMusicOn();
    if (!IsMusicOn()) {
        _fadeCoroutine.Stop();
        _audioSource->Stop();
        return;
    }

    const auto track = std::ranges::find(_musicSO.musics, musicType, &MusicTrack::musicType);
    if (track == _musicSO.musics.end()) {
        Log::Warning("MusicManager: Music type '{0}' not found in MusicSO.", NameOf(musicType));
        return;
    }
    // A tune that is fading out for another is still playing, but has to be asked for again.
    if (_audioSource->IsPlaying() && _audioSource->clip == track->clip && _requestedClip == track->clip)
        return;

    _requestedClip = track->clip;
    // Two fades at once would both write the volume, so the old one goes first.
    _fadeCoroutine.Stop();
    _fadeCoroutine = StartRoutine(FadeTo(*track));
}

// Takes the track by value, so the coroutine keeps its own copy over the frames it waits.
Routine MusicController::FadeTo(MusicTrack track) {
    co_await FadeVolume(_audioSource->volume, 0);

    _audioSource->Stop();
    _audioSource->clip = track.clip;
    _audioSource->group = track.mixer;
    _audioSource->loop = track.loop;
    _audioSource->Play();
    // The switch may have gone off during the fade-out; the new clip is then started and paused at
    // once, ready for UpdateMusicState to resume.
    if (!IsMusicOn())
        _audioSource->Pause();

    // A master volume of 0.5 and a track volume of 0.8 end at 0.4.
    co_await FadeVolume(0, MasterVolume() * track.volume);
    _currentTrackVolume = track.volume;
}

Routine MusicController::FadeVolume(float from, float to) {
    float time = 0;
    while (time < _fadeDuration) {
        _audioSource->volume = Lerp(from, to, time / _fadeDuration);
        co_await NextFrame{};
        time += Time::Delta();
    }
    // The loop ends without having written the full step, so the target is set here; a duration of
    // 0 jumps straight to it, with no division.
    _audioSource->volume = to;
}

void MusicController::UpdateMusicState() {
    if (!s_instance || !DataManager::Ins)
        return;

    AudioSource& source = *s_instance->_audioSource;
    // A running fade goes on writing the volume, so that alone would not keep the source silent.
    source.muted = !IsMusicOn();
    if (IsMusicOn()) {
        source.Resume();
        source.volume = s_instance->_currentTrackVolume * MasterVolume();
    } else {
        source.volume = 0;
        source.Pause();
    }
}

void MusicController::SetMasterVolume(float volume) {
    if (!s_instance || !DataManager::Ins)
        return;
    Player().musicVolume = Clamp01(volume);
    UpdateMusicState();
}

} // namespace Vexo::Music
