/*
 * Reads the table of tunes and names the music types. NameOf indexes the name array by enum value,
 * so its order must match MusicType.
 */
#include "Game/Utils/Audio/MusicSO.h"

#include "Game/Utils/Audio/SoundSO.h"

namespace Vexo::Music {
namespace {

constexpr std::array<std::string_view, 2> MUSIC_NAMES{"AboveSea_Music", "BelowSea_Music"};

} // namespace

std::string_view NameOf(MusicType type) {
    return MUSIC_NAMES.at(static_cast<std::size_t>(type));
}

MusicSO MusicSO::Read(const ContentValue& table) {
    MusicSO result;
    // Rows keep their order and repeats stay in, as Play's search takes the first match.
    for (const ContentValue& row : table["musics"].Items())
        result.musics.push_back({.musicType = row["musicType"].OneOf<MusicType>(MUSIC_NAMES),
                                 .volume = row["volume"].Float(0, 1),
                                 .mixer = ReadMixerGroup(row["mixer"]),
                                 .clip = row["clip"].Clip(),
                                 .loop = row["loop"].Bool()});
    return result;
}

} // namespace Vexo::Music
