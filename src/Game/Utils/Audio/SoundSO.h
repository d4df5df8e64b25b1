#pragma once

#include "Game/Utils/Prelude.h"

#include <vector>

namespace Vexo::Sound {

enum class SoundType {
    Button_OnClick,
    Button_OnClose,
    Button_OnClamp,
    Common_OnPop,
    Common_Flying,
    Common_UpgradeUp,
    Common_Star,
    Common_Unlock,
    Common_PopIn,
    Character_Hmm,
    Fishing_OnDropHookIntoWater,
    Fishing_OnTakeHookOutOfWater,
    Fishing_OnTouchFish,
    Fishing_OnTouchStone,
    Fishing_FishDash,
    Scaling_ScaleParasite,
    Scaling_ScaleDefault,
    Scaling_Ouch,
    Grilling_TapToBurn,
    Grilling_Success,
    Grilling_Fail,
    Trading_TrayComeIn,
    Trading_Eating,
    Trading_Leaving,
    Trading_RisingIn,
    Trading_ComingIn,
    Trading_FlyingIn,
    Trading_CustomerSound_1,
    Trading_CustomerSound_2,
    Trading_CustomerSound_3,
    Trading_CustomerSound_4,
    Trading_CustomerSound_5,
    Trading_CustomerSound_6,
    Trading_CustomerSound_7,
    Trading_CustomerSound_8,
    Trading_CustomerSound_9,
    Trading_CustomerSound_10,
};

// The variants of one effect.
struct SoundList {
    float volume = 1;
    MixerGroup mixer = MixerGroup::Effects;
    std::vector<AudioClip> sounds;
};

// The table of sound effects: row i serves the SoundType of value i.
struct SoundSO {
    std::vector<SoundList> sounds;

    static SoundSO Read(const ContentValue& table);
};

// What a content file names there. Each throws ContentError for an unknown name.
SoundType ReadSoundType(const ContentValue& name);
MixerGroup ReadMixerGroup(const ContentValue& name);

} // namespace Vexo::Sound
