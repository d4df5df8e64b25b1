/*
 * Turns the content table into one list of clips per SoundType, and names into enum values. Read
 * makes all the slots first, fills each from the row that bears its name, and then looks for slots
 * left empty. PlaySound later indexes the result by enum value and relies on that order.
 */
#include "Game/Utils/Audio/SoundSO.h"

namespace Vexo::Sound {
namespace {

// Must follow the order of SoundType, as a name's position stands for its value.
constexpr auto SOUND_NAMES = std::to_array<std::string_view>({
    "Button_OnClick",
    "Button_OnClose",
    "Button_OnClamp",
    "Common_OnPop",
    "Common_Flying",
    "Common_UpgradeUp",
    "Common_Star",
    "Common_Unlock",
    "Common_PopIn",
    "Character_Hmm",
    "Fishing_OnDropHookIntoWater",
    "Fishing_OnTakeHookOutOfWater",
    "Fishing_OnTouchFish",
    "Fishing_OnTouchStone",
    "Fishing_FishDash",
    "Scaling_ScaleParasite",
    "Scaling_ScaleDefault",
    "Scaling_Ouch",
    "Grilling_TapToBurn",
    "Grilling_Success",
    "Grilling_Fail",
    "Trading_TrayComeIn",
    "Trading_Eating",
    "Trading_Leaving",
    "Trading_RisingIn",
    "Trading_ComingIn",
    "Trading_FlyingIn",
    "Trading_CustomerSound_1",
    "Trading_CustomerSound_2",
    "Trading_CustomerSound_3",
    "Trading_CustomerSound_4",
    "Trading_CustomerSound_5",
    "Trading_CustomerSound_6",
    "Trading_CustomerSound_7",
    "Trading_CustomerSound_8",
    "Trading_CustomerSound_9",
    "Trading_CustomerSound_10",
});
// Catches a name missing from the array, but not two names that have changed places.
static_assert(SOUND_NAMES.size() == static_cast<std::size_t>(SoundType::Trading_CustomerSound_10) + 1);

} // namespace

// A row finds its place by its name, so one that is left out cannot shift the others onto the wrong effects.
SoundSO SoundSO::Read(const ContentValue& table) {
    // Each slot starts with no clips, and an empty list is what marks a row as not yet read.
    SoundSO result{std::vector<SoundList>(SOUND_NAMES.size())};
    const ContentValue rows = table["sounds"];
    for (const ContentValue& row : rows.Items()) {
        SoundList& list = result.sounds.at(static_cast<std::size_t>(ReadSoundType(row["name"])));
        // A second row for the same effect would otherwise add its clips to the first and
        // overwrite its volume and mixer.
        if (!list.sounds.empty())
            row["name"].Fail("already has a row");
        list.volume = row["volume"].Float(0, 5);
        list.mixer = ReadMixerGroup(row["mixer"]);
        for (const ContentValue& clip : row["sounds"].Items(1))
            list.sounds.push_back(clip.Clip());
    }
    // Can run only after all rows are in, since they may come in any order.
    for (std::size_t index = 0; index < SOUND_NAMES.size(); ++index)
        if (result.sounds[index].sounds.empty())
            rows.Fail(fmt::format("has no row for {}", SOUND_NAMES.at(index)));
    return result;
}

SoundType ReadSoundType(const ContentValue& name) {
    return name.OneOf<SoundType>(SOUND_NAMES);
}

// Serves the music table as well as this one.
MixerGroup ReadMixerGroup(const ContentValue& name) {
    return name.OneOf<MixerGroup>({"Effects", "Ambience", "Music"});
}

} // namespace Vexo::Sound
