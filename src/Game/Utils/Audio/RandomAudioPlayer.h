/*
 * Declares a player that gives each source a play routine and a fade routine. Starting either one
 * stops the other, and _isPlaying decides which of the two public calls has an effect.
 */
#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

// The ambience of the deck: plays each of its sources again and again, with random pauses.
class RandomAudioPlayer : public Component {
public:
    static inline Ref<RandomAudioPlayer> Instance;

    explicit RandomAudioPlayer(std::vector<Ref<AudioSource>> audioSources, bool playOnStart = true)
        : _audioSources(std::move(audioSources)), _playOnStart(playOnStart) {}

    void PlayAll();
    void StopAllWithFade();

private:
    struct AudioController {
        Ref<AudioSource> source;
        // Taken when the component is created; a finished fade and PlayAll both return to it.
        float originalVolume = 1;
        RoutineHandle playRoutine;
        RoutineHandle fadeRoutine;
    };

    void OnCreate() override;
    void OnFirstFrame() override;

    Routine PlayLoop(Ref<AudioSource> source) const;
    Routine FadeOut(Ref<AudioSource> source, float originalVolume) const;

    std::vector<Ref<AudioSource>> _audioSources;
    // Seconds of pause added to the clip's length, drawn anew each round.
    Range _delayRange{2, 10};
    float _fadeOutDuration = 1;
    bool _playOnStart;
    std::vector<AudioController> _controllers;
    bool _isPlaying = false;
};
