#pragma once

#include "Engine/Audio/AudioDevice.h"

#include <memory>

namespace Platform {

// The sound card, opened for the first clip; without one everything is silent. Short clips are decoded as they are
// loaded. Long ones are streamed, one at a time.
class Speakers final : public Engine::AudioDevice {
public:
    Speakers();
    ~Speakers() override;

    // Throws FatalError for a file that cannot be decoded.
    void Prepare(const Engine::ClipAsset& clip) override;
    void Play(Engine::VoiceId voice, const Engine::ClipAsset& clip, float volume, bool loop) override;
    void SetVolume(Engine::VoiceId voice, float volume) override;
    void SetPaused(Engine::VoiceId voice, bool paused) override;
    void Stop(Engine::VoiceId voice) override;

private:
    struct Card;

    bool _triedToOpen = false;
    std::unique_ptr<Card> _card;
};

} // namespace Platform
