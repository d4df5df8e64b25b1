#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

namespace Vexo::Music {

enum class MusicType { AboveSea_Music, BelowSea_Music };

std::string_view NameOf(MusicType type);

struct MusicTrack {
    MusicType musicType = MusicType::AboveSea_Music;
    float volume = 1;
    MixerGroup mixer = MixerGroup::Music;
    AudioClip clip;
    bool loop = true;
};

// The table of tunes. The first row of a type serves it.
struct MusicSO {
    std::vector<MusicTrack> musics;

    static MusicSO Read(const ContentValue& table);
};

} // namespace Vexo::Music
