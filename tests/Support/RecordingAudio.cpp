/*
 * Adds a record for each voice played, which later calls for volume, pause and stop then edit and
 * the queries read.
 */
#include "Support/RecordingAudio.h"

#include <algorithm>

std::vector<std::string> RecordingAudio::Played() const {
    std::vector<std::string> keys(voices.size());
    std::ranges::transform(voices, keys.begin(), &Voice::clip);
    return keys;
}

long RecordingAudio::Audible(std::string_view clipPrefix) const {
    return std::ranges::count_if(voices, [clipPrefix](const Voice& voice) {
        return voice.clip.starts_with(clipPrefix) && voice.volume > 0 && !voice.paused && !voice.stopped;
    });
}

void RecordingAudio::Play(Engine::VoiceId voice, const Engine::ClipAsset& clip, float volume, bool loop) {
    voices.push_back({.clip = clip.key, .volume = volume, .loop = loop, .id = voice});
}

RecordingAudio::Voice& RecordingAudio::Latest(Engine::VoiceId id) {
    // Searches from the newest back, so an id that was used twice means its latest voice. The end
    // of the search is checked before it is dereferenced.
    const auto voice = std::ranges::find(voices.rbegin(), voices.rend(), id, &Voice::id);
    return voice == voices.rend() ? _forgotten : *voice;
}
