/*
 * Checks effects, music and ambience through the voices a recording audio device collects. Tests
 * start sounds through the game's controllers, run time forward and compare the loudness of voices
 * chosen by clip prefix. The sound and music switches live in the player data, and volumes come
 * from the game content.
 */
#include "Game/Gameplay/AudioVolumeController.h"
#include "Game/ServicesTest.h"
#include "Game/Utils/Audio/MusicController.h"
#include "Game/Utils/Audio/RandomAudioPlayer.h"
#include "Game/Utils/Audio/StateSounds.h"
#include "Game/Utils/Data/GameContent.h"

#include <set>

using Voice = RecordingAudio::Voice;

namespace {

class Audio : public ServicesTest {
protected:
    std::vector<Voice> Voices(std::string_view clipPrefix) const {
        std::vector<Voice> voices = audio.voices;
        std::erase_if(voices, [&](const Voice& voice) { return !voice.clip.starts_with(clipPrefix); });
        return voices;
    }

    // The loudest voice that is neither paused nor stopped, or 0 if there is none. Taking the
    // maximum keeps overlapping voices from adding up.
    float Loudness(std::string_view clipPrefix) const {
        float loudness = 0;
        for (const Voice& voice : Voices(clipPrefix))
            if (!voice.paused && !voice.stopped)
                loudness = std::max(loudness, voice.volume);
        return loudness;
    }

    // Looks after every frame, so a sound that starts and ends within the period is not missed.
    float PeakOver(float seconds, std::string_view clipPrefix) {
        float peak = 0;
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME); ++frame) {
            RunFrames();
            peak = std::max(peak, Loudness(clipPrefix));
        }
        return peak;
    }

    static void SwitchMusic(bool on) {
        Player().isMusic = on;
        // The flag alone does not reach the music, so the controller has to be told to read it.
        MusicController::UpdateMusicState();
    }

    // The first tune's volume, which the tests expect of both tunes.
    static float TuneVolume() { return GameContent::Get().Music().musics.front().volume; }
};

TEST_F(Audio, EffectsOverlapVaryAndObeyTheSwitch) {
    const SoundList& clicks = GameContent::Get().Sounds().sounds.front();
    for (int play = 0; play < 30; ++play)
        PlaySoundEnter(SoundType::Button_OnClick, 0.5f).OnStateEnter();
    Player().isSound = false;
    SoundController::PlaySound(SoundType::Button_OnClick);

    // Thirty and not thirty-one: the play after the switch went off made no voice.
    ASSERT_EQ(audio.voices.size(), 30);
    std::set<std::string> variants;
    for (const Voice& voice : audio.voices) {
        variants.insert(voice.clip);
        EXPECT_FLOAT_EQ(voice.volume, clicks.volume / 2);
        EXPECT_FALSE(voice.stopped);
    }
    // Thirty plays are enough for each variant of the click to be heard.
    EXPECT_EQ(variants.size(), clicks.sounds.size());
}

TEST_F(Audio, AnEffectOnAGivenSourceReplacesTheLastAndCanBeFadedOut) {
    auto& source = Spawn<AudioSource>();
    SoundController::PlaySound(SoundType::Common_Star, source);
    SoundController::PlaySound(SoundType::Common_Unlock, source);
    // Both sounds share one source, so the second must silence the first.
    EXPECT_EQ(Loudness("effects/star"), 0);

    const float full = Loudness("effects/unlock");
    SoundController::StopSound(source);
    Run(0.25f);
    EXPECT_NEAR(Loudness("effects/unlock"), full / 4, 0.02f);
    Run(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    // The fade must not leave the source turned down for its next sound.
    EXPECT_EQ(source.volume, 1);
}

TEST_F(Audio, OneTuneFadesOutBeforeTheNextFadesIn) {
    MusicController::SetMasterVolume(0.5f);
    const float full = TuneVolume() / 2;
    MusicController::PlayMusic(MusicType::AboveSea_Music);
    Run(3.1f);
    // Asking for the tune already playing must not start it again, which the count of two voices
    // at the end confirms.
    MusicController::PlayMusic(MusicType::AboveSea_Music);
    Run(1);
    EXPECT_FLOAT_EQ(Loudness("music/above"), full);

    MusicController::PlayMusic(MusicType::BelowSea_Music);
    Run(0.75f);
    // Each fade takes 1.5 seconds: 0.75 is half way out, and at 2.25 the next tune is half way in.
    EXPECT_NEAR(Loudness("music/above"), full / 2, 0.01f);
    EXPECT_EQ(Loudness("music/below"), 0);
    Run(1.5f);
    EXPECT_EQ(Loudness("music/above"), 0);
    EXPECT_NEAR(Loudness("music/below"), full / 2, 0.01f);
    EXPECT_EQ(Voices("music").size(), 2);
}

TEST_F(Audio, TheTuneAskedForLastWinsAlsoWhileItIsFadingOut) {
    MusicController::PlayMusic(MusicType::AboveSea_Music);
    Run(3.1f);
    MusicController::PlayMusic(MusicType::BelowSea_Music);
    Run(1);
    MusicController::PlayMusic(MusicType::AboveSea_Music);
    // Below was asked for but Above had not finished fading out, so Below must never be heard.
    EXPECT_EQ(PeakOver(4, "music/below"), 0);
    EXPECT_FLOAT_EQ(Loudness("music/above"), TuneVolume());
}

TEST_F(Audio, MusicSwitchedOffDuringAFadeStaysSilentUntilSwitchedOn) {
    // The moments fall at different stages of starting the tune, the last one after it has reached
    // full volume.
    for (const float moment : {0.5f, 2.0f, 4.0f}) {
        // A fresh start each time, so no tune or fade carries over from the moment before.
        Launch();
        MusicController::PlayMusic(MusicType::AboveSea_Music);
        Run(moment);
        SwitchMusic(false);
        EXPECT_EQ(PeakOver(4, "music"), 0) << moment;
        SwitchMusic(true);
        RunFrames();
        // Switching on brings the full volume within one frame, without a new fade.
        EXPECT_FLOAT_EQ(Loudness("music"), TuneVolume()) << moment;
    }
}

TEST_F(Audio, AmbienceRepeatsUntilItIsFadedOut) {
    RandomAudioPlayer::Instance->PlayAll();
    Run(60);
    EXPECT_THAT(Voices("ambience/waves").size(), testing::AllOf(testing::Ge(4), testing::Le(7)));

    audio.voices.clear();
    // Waits up to 20 seconds for a new wave, so that its full loudness is known before the fade
    // starts.
    for (int frame = 0; frame < 60 * 20 && Voices("ambience/waves").empty(); ++frame)
        RunFrames();
    const float full = Loudness("ambience/waves");
    RandomAudioPlayer::Instance->StopAllWithFade();
    Run(0.5f);
    EXPECT_NEAR(Loudness("ambience/waves"), full / 2, 0.02f);
    Run(0.6f);
    // Stopping must also end the repeats: a pending one would be heard within these 20 seconds.
    EXPECT_EQ(PeakOver(20, "ambience"), 0);

    RandomAudioPlayer::Instance->PlayAll();
    // Playing again reaches the old loudness, so the fade has not lowered later waves.
    EXPECT_FLOAT_EQ(PeakOver(6, "ambience/waves"), full);
}

TEST_F(Audio, AmbienceAndLoopsStaySilentWhileSoundIsOff) {
    Player().isSound = false;
    AudioVolumeController::AddLoop(Scene::Root(), "sizzle", "loops/sizzle", 0.5f).Play();
    // Checked before any frame runs: the loop must be silent from its very start.
    EXPECT_EQ(Loudness("loops"), 0);
    EXPECT_EQ(PeakOver(6, ""), 0);
    RandomAudioPlayer::Instance->StopAllWithFade();
    EXPECT_EQ(PeakOver(2, ""), 0);
    RandomAudioPlayer::Instance->PlayAll();
    // Starting again after a fade must not get round the switch.
    EXPECT_EQ(PeakOver(6, ""), 0);

    Player().isSound = true;
    RunFrames();
    // One frame after switching on, both are heard without being started again, so they had been
    // running silently.
    EXPECT_FLOAT_EQ(Loudness("loops"), 0.5f);
    EXPECT_GT(Loudness("ambience"), 0);
}

} // namespace
