#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

// An Ogg file of the content.
struct ClipAsset {
    std::string key;
    std::filesystem::path file;
    float seconds = 0;
};

// Names one playing of a clip. None is used twice.
using VoiceId = std::uint64_t;

// What makes the sound. It may leave a voice out, and ignores one that it does not know or that has ended.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Announces a clip, once, before it is first played.
    virtual void Prepare(const ClipAsset& clip) = 0;
    virtual void Play(VoiceId voice, const ClipAsset& clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

} // namespace Engine
