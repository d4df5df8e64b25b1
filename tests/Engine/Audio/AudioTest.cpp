/*
 * Sources play clips into a test device that keeps a voice for each sound started, in order, so
 * the tests read volumes, pauses and stops from `audio.voices` by index. Run moves time on by
 * seconds and RunFrames by frames. A test that swaps the device or the content folder calls
 * Relaunch before it loads or spawns anything.
 */
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// One second long.
constexpr const char* REEL = "loops/reel_in";
constexpr const char* CLICK = "effects/click_1";

class Audio : public EngineTest {
protected:
    AudioSource& ReelSource() {
        auto& source = Spawn<AudioSource>();
        source.clip = AudioClip::Load(REEL);
        return source;
    }
};

TEST_F(Audio, AClipKnowsItsLengthWithoutBeingDecoded) {
    EXPECT_NEAR(AudioClip::Load(REEL).Length(), 1, 0.01);
    EXPECT_GT(AudioClip::Load("music/above_sea").Length(), 60);
    EXPECT_EQ(AudioClip::Load(REEL), AudioClip::Load(REEL));
}

TEST_F(Audio, AMissingOrBrokenClipIsNamed) {
    const TemporaryFolder content;
    content.Write("audio/empty.ogg", "");
    content.Write("audio/text.ogg", std::string(200, 'x'));
    settings.contentFolder = content.Path();
    Relaunch();
    // The three keys stand for no file, a file of no bytes and 200 bytes that are not Ogg; each
    // must fail in Load itself.
    for (const std::string key : {"absent", "empty", "text"})
        EXPECT_THAT([&] { AudioClip::Load(key); }, ThrowsMessage<ContentError>(HasSubstr(key + ".ogg")));
}

TEST_F(Audio, ASourcePlaysForItsClipsLengthNotCountingPausesWithOrWithoutADevice) {
    // With no device there is no voice to ask, so the source must still end on time.
    for (AudioDevice* speakers : std::initializer_list<AudioDevice*>{&audio, nullptr}) {
        device.audio = speakers;
        Relaunch();
        AudioSource& source = ReelSource();
        source.Play();
        Run(0.5f);
        source.Pause();
        Run(2);
        EXPECT_FALSE(source.IsPlaying());
        source.Resume();
        // 0.5 and 0.4 seconds make 0.9 of a one-second clip, and 0.2 more pass its end. The pause
        // of 2 seconds would have ended it long before, had it counted.
        Run(0.4f);
        EXPECT_TRUE(source.IsPlaying());
        Run(0.2f);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(Audio, PlayingAgainReplacesTheClipButNotTheOneShots) {
    AudioSource& source = ReelSource();
    source.Play();
    source.PlayOneShot(AudioClip::Load(CLICK));
    source.Play();

    // Voice 0 is the first Play and voice 1 the one-shot. The assertion ends the test before the
    // indexing below if a voice is lacking.
    ASSERT_THAT(audio.Played(), ElementsAre(REEL, CLICK, REEL));
    EXPECT_TRUE(audio.voices[0].stopped);
    EXPECT_FALSE(audio.voices[1].stopped);
}

TEST_F(Audio, VolumeIsTheSourcesTimesTheOneShotsTimesItsGroups) {
    AudioSource& source = ReelSource();
    source.volume = 0.5f;
    source.PlayOneShot(source.clip, 0.5f);
    EXPECT_FLOAT_EQ(audio.voices.at(0).volume, 0.25f);

    source.group = MixerGroup::Music;
    SetGroupVolume(MixerGroup::Effects, 0.5f);
    RunFrames();
    // The source has moved to Music, yet the sounding one-shot still follows Effects: 0.5 * 0.5 *
    // 0.5 = 0.125.
    EXPECT_FLOAT_EQ(audio.voices[0].volume, 0.125f);

    source.muted = true;
    RunFrames();
    EXPECT_EQ(audio.voices[0].volume, 0);
}

TEST_F(Audio, ALoopGoesOnUntilItsSourceIsNoLongerLive) {
    AudioSource& source = ReelSource();
    source.loop = true;
    source.Play();
    Run(3);
    EXPECT_TRUE(source.IsPlaying());

    source.SetActive(false);
    EXPECT_TRUE(audio.voices.at(0).stopped);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    source.SetActive(true);
    source.Play();
    source.Host().Destroy();
    RunFrames(2);
    EXPECT_TRUE(audio.voices.at(1).stopped);
}

TEST_F(Audio, ACoverOrTheBackgroundHoldsAllSoundAndWakesOnlyWhatWasPlaying) {
    AudioSource& playing = ReelSource();
    AudioSource& paused = ReelSource();
    playing.Play();
    paused.Play();
    paused.Pause();

    App::Cover(Scene::Root().AddChild("cover"));
    // This is twice the clip's length, so `playing` can only be playing at the end if its time
    // stood still as well.
    Run(2);
    EXPECT_TRUE(audio.voices.at(0).paused);
    runtime->SetInBackground(true);
    // The two holds overlap: lifting the cover must not wake the sound while the game is still in
    // the background.
    App::Uncover();
    EXPECT_TRUE(audio.voices[0].paused);

    runtime->SetInBackground(false);
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_FALSE(audio.voices[0].paused);
    EXPECT_TRUE(audio.voices.at(1).paused);
}

} // namespace
