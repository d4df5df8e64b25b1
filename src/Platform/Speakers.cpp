/*
 * Plays the engine's voices through SDL_mixer. Prepare opens the device on its first call and
 * loads a clip, which must happen before Play is given that clip. Long clips are streamed, one at
 * a time, and short ones are decoded and share 32 channels. Later calls find a voice by the stream
 * or channel that played it last. Without a device there is no card, and each call does nothing.
 */
#include "Platform/Speakers.h"

#include "Engine/Failure.h"
#include "Engine/Log.h"
#include "Engine/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <optional>
#include <unordered_map>

namespace Platform {

using Engine::ClipAsset;
using Engine::VoiceId;

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
// At 44100 samples a second this is about 23 ms of sound; a smaller buffer cuts the delay but
// risks gaps.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 32;
constexpr int FOR_EVER = -1;
// Decoded sound takes about 176 KB a second in 16-bit stereo, so 10 seconds come to some 1.8 MB.
// Longer clips are streamed.
constexpr float LONGEST_DECODED_SECONDS = 10;
// Copies of a clip that start together are not heard as several, only as one that is loud enough to distort.
constexpr Uint64 RETRIGGER_MILLISECONDS = 12;

// Once prepared, a clip holds either samples or a stream, and Play chooses its path by which one
// is set.
struct Sound {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    Uint64 playableFrom = 0;
};

int LevelOf(float volume) {
    // Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside are clamped.
    return static_cast<int>(std::lround(Engine::Clamp01(volume) * MIX_MAX_VOLUME));
}

bool OpenAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        // Undoes the first step, so a failed opening leaves no audio subsystem behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    return true;
}

} // namespace

struct Speakers::Card {
    ~Card() {
        // The mixer must free its chunks and music before it closes. Left to the member's own
        // destructor, they would be freed after this body, which is too late.
        sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A channel keeps its voice after the sound ends, until another takes it over. Unused channels
    // hold 0, so 0 must not be a real voice.
    std::optional<int> ChannelOf(VoiceId voice) const {
        const auto* channel = std::ranges::find(channels, voice);
        return channel == channels.end() ? std::nullopt : std::optional(static_cast<int>(channel - channels.begin()));
    }

    std::unordered_map<std::string, Sound> sounds;
    // The voice that each channel, and the stream, played last.
    std::array<VoiceId, CHANNEL_COUNT> channels{};
    VoiceId streamed = 0;
};

// Defined here because Card is complete only in this file, and destroying the one held needs the
// whole type.
Speakers::Speakers() = default;
Speakers::~Speakers() = default;

void Speakers::Prepare(const ClipAsset& clip) {
    // The device is tried once only, so a machine without one gets a single warning and not one
    // for each clip.
    if (!std::exchange(_triedToOpen, true)) {
        if (OpenAudio())
            _card = std::make_unique<Card>();
        else
            Engine::Log::Warning("There is no audio device, so the game is silent: {}", SDL_GetError());
    }
    if (!_card)
        return;

    Sound& sound = _card->sounds[clip.key];
    if (clip.seconds > LONGEST_DECODED_SECONDS)
        sound.stream.reset(Mix_LoadMUS(clip.file.c_str()));
    else
        sound.samples.reset(Mix_LoadWAV(clip.file.c_str()));
    if (!sound.stream && !sound.samples)
        throw Engine::FatalError(fmt::format("{}: {}", clip.file.string(), SDL_GetError()));
}

void Speakers::Play(VoiceId voice, const ClipAsset& clip, float volume, bool loop) {
    if (!_card)
        return;
    // Throws if the clip was never prepared.
    Sound& sound = _card->sounds.at(clip.key);
    const int repeats = loop ? FOR_EVER : 0;
    if (sound.stream) {
        // Set before SetVolume, which uses it to tell the stream from the channels. The former
        // stream's voice is forgotten, so later calls for it do not touch the new one.
        _card->streamed = voice;
        Mix_HaltMusic();
        SetVolume(voice, volume);
        Mix_PlayMusic(sound.stream.get(), repeats);
        // Keeps the new stream running even if the last one was paused.
        Mix_ResumeMusic();
        return;
    }

    const Uint64 now = SDL_GetTicks64();
    const int channel = Mix_GroupAvailable(-1);
    // With all channels busy the sound is dropped. So is a copy that comes too soon: after a start
    // at 1000 ms, one at 1011 is dropped and one at 1012 plays. Loops skip that test, since a
    // dropped loop would stay missing.
    if (channel < 0 || (!loop && now < sound.playableFrom))
        return;
    sound.playableFrom = now + RETRIGGER_MILLISECONDS;
    // The voice is recorded first, so that SetVolume finds its channel, and the volume is set
    // before the first sample sounds.
    _card->channels.at(static_cast<std::size_t>(channel)) = voice;
    SetVolume(voice, volume);
    Mix_PlayChannel(channel, sound.samples.get(), repeats);
}

void Speakers::SetVolume(VoiceId voice, float volume) {
    if (!_card)
        return;
    if (voice == _card->streamed)
        Mix_VolumeMusic(LevelOf(volume));
    else if (const auto channel = _card->ChannelOf(voice))
        Mix_Volume(*channel, LevelOf(volume));
}

// A paused channel still counts as in use, so Play will not give it to another sound.
void Speakers::SetPaused(VoiceId voice, bool paused) {
    if (!_card)
        return;
    if (voice == _card->streamed)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (const auto channel = _card->ChannelOf(voice))
        paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

// A voice that was dropped, or whose channel now plays another, is not found, so a late Stop
// cannot cut off a different sound.
void Speakers::Stop(VoiceId voice) {
    if (!_card)
        return;
    if (voice == _card->streamed)
        Mix_HaltMusic();
    else if (const auto channel = _card->ChannelOf(voice))
        Mix_HaltChannel(*channel);
}

} // namespace Platform
