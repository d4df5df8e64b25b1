/*
 * Runs an endless play loop for each audio source that is set, and ends them all with a fade.
 * OnCreate records the sources with their volumes, so it has to come before PlayAll, which starts
 * the loops. StopAllWithFade swaps each loop for a fade-out.
 */
#include "Game/Utils/Audio/RandomAudioPlayer.h"

namespace {

constexpr Range FIRST_DELAY{0, 5};

} // namespace

void RandomAudioPlayer::OnCreate() {
    if (!Scene::ClaimInstance(Instance, *this))
        return;
    for (const Ref<AudioSource>& source : _audioSources)
        if (source)
            _controllers.push_back({.source = source, .originalVolume = source->volume});
}

void RandomAudioPlayer::OnFirstFrame() {
    if (_playOnStart)
        PlayAll();
}

void RandomAudioPlayer::PlayAll() {
    // Sets the flag and tests its old value in one step, so a second call starts no second set of
    // loops.
    if (std::exchange(_isPlaying, true))
        return;
    for (AudioController& controller : _controllers) {
        // A fade left running would go on to stop the source that is restarted here.
        controller.fadeRoutine.Stop();
        controller.source->volume = controller.originalVolume;
        controller.playRoutine = StartRoutine(PlayLoop(controller.source));
    }
}

void RandomAudioPlayer::StopAllWithFade() {
    if (!std::exchange(_isPlaying, false))
        return;
    for (AudioController& controller : _controllers) {
        controller.playRoutine.Stop();
        controller.fadeRoutine = StartRoutine(FadeOut(controller.source, controller.originalVolume));
    }
}

Routine RandomAudioPlayer::PlayLoop(Ref<AudioSource> source) const {
    co_await Seconds{Random().In(FIRST_DELAY)};
    while (true) {
        if (!source->IsPlaying())
            source->Play();
        // With the default range, a clip of 4 seconds comes round again after 6 to 14.
        co_await Seconds{source->clip.Length() + Random().In(_delayRange)};
    }
}

Routine RandomAudioPlayer::FadeOut(Ref<AudioSource> source, float originalVolume) const {
    const float startVolume = source->volume;
    float timer = 0;
    while (timer < _fadeOutDuration) {
        timer += Time::Delta();
        source->volume = Lerp(startVolume, 0.0f, timer / _fadeOutDuration);
        co_await NextFrame{};
    }
    source->Stop();
    // Put back only after the stop, so the old volume is not heard again.
    source->volume = originalVolume;
}
