#pragma once

#include "Engine/Audio/AudioDevice.h"

#include <string>
#include <string_view>
#include <vector>

// An audio device that notes what it is told. A change of volume reaches it at the end of the frame.
class RecordingAudio : public Engine::AudioDevice {
public:
    struct Voice {
        std::string clip;
        float volume = 0;
        bool loop = false;
        bool paused = false;
        // Cut off; a clip that ran to its end is not.
        bool stopped = false;
        Engine::VoiceId id = 0;
    };

    // Every voice so far, in the order they were started.
    std::vector<Voice> voices;

    // Their clips' keys.
    std::vector<std::string> Played() const;
    // How many of the voices whose clip's key starts so can be heard now.
    long Audible(std::string_view clipPrefix) const;

    void Prepare(const Engine::ClipAsset&) override {}
    void Play(Engine::VoiceId voice, const Engine::ClipAsset& clip, float volume, bool loop) override;
    void SetVolume(Engine::VoiceId voice, float volume) override { Latest(voice).volume = volume; }
    void SetPaused(Engine::VoiceId voice, bool paused) override { Latest(voice).paused = paused; }
    void Stop(Engine::VoiceId voice) override { Latest(voice).stopped = true; }

private:
    Voice& Latest(Engine::VoiceId id);

    // Stands in for the voices that a test has cleared from the list.
    Voice _forgotten;
};
