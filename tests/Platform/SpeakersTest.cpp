/*
 * Plays clips through the engine's audio source and asks SDL_mixer what is really sounding.
 * SourceOn must come first, as it picks the audio driver and restarts the engine on these
 * speakers.
 */
#include "Platform/Speakers.h"

#include "Support/EngineTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

using namespace Engine;

namespace {

class SpeakersTest : public EngineTest {
protected:
    AudioSource& SourceOn(const char* driver) {
        // Set before the restart, while the choice still counts, and at a priority that beats the
        // environment. SDL's "dummy" driver plays to nowhere, while "none" names no driver, so
        // opening it fails.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        device.audio = &_speakers;
        Relaunch();
        return Spawn<AudioSource>();
    }

private:
    Platform::Speakers _speakers;
};

TEST_F(SpeakersTest, ALongTrackIsStreamedAndFollowsItsSource) {
    AudioSource& source = SourceOn("dummy");
    source.clip = AudioClip::Load("music/above_sea");
    source.Play();
    source.volume = 0.5f;
    // A volume changed during play reaches the mixer with the next frames; -1 below asks for it
    // without changing it.
    RunFrames();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    source.Pause();
    EXPECT_TRUE(Mix_PausedMusic());
    source.Play();
    EXPECT_FALSE(Mix_PausedMusic());
    source.Stop();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SpeakersTest, ABurstOfOneClipIsNotStacked) {
    AudioSource& source = SourceOn("dummy");
    const AudioClip gulls = AudioClip::Load("ambience/gulls");
    // A different clip, which must sound beside the gulls: with at least one of them that makes 2,
    // far from the 21 asked for.
    source.PlayOneShot(AudioClip::Load("ambience/waves"));
    for (int copy = 0; copy < 20; ++copy)
        source.PlayOneShot(gulls);
    // A busy machine may stretch the burst far enough to let another copy in.
    EXPECT_THAT(Mix_Playing(-1), testing::AllOf(testing::Ge(2), testing::Le(5)));

    source.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SpeakersTest, WithoutASoundCardTheGamePlaysOnInSilence) {
    AudioSource& source = SourceOn("none");
    source.PlayOneShot(AudioClip::Load("ambience/gulls"));
    source.PlayOneShot(AudioClip::Load("music/above_sea"));
    source.volume = 0.5f;
    RunFrames();
    EXPECT_TRUE(source.IsPlaying());
    // Two clips were played, yet the missing device is reported once.
    EXPECT_EQ(log.Count("no audio device"), 1);
}

} // namespace
