/*
 * Plays generated sine clips through the audio system and judges the result from the mix captured
 * in memory. Most tests build an AudioFixture, get a source from it, call Play and run the engine
 * for some simulated seconds; sound is rendered only as frames run. They then read where the
 * captured sound begins and ends, its peak or its longest gap, and compare that with times worked
 * out at 48000 frames a second. Each measurement that must start from silence gets a fixture of
 * its own, because the capture keeps growing. The last test uses a device without output and can
 * only ask the source whether it is playing.
 */
#include "AudioTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioPlayback, HeadlessRendersThroughLoopback) {
    AudioFixture f;
    EXPECT_TRUE(f.audio.rendersToMemory());
    f.run(0.5f);
    // Half a second at 48000 frames a second is 24000 frames, and the capture holds a left and a
    // right sample for each.
    EXPECT_EQ(f.audio.capture().size(), 2u * 24000u);
    EXPECT_NEAR(f.audio.dspTime(), 0.5, 1e-9);
    EXPECT_NEAR(f.engine.time().dspTime(), 0.5, 1e-9);
}

TEST(AudioPlayback, ClipPlaysForItsLengthAndSlowerPitchLonger) {
    struct Row {
        float pitch;
        float seconds;
    };
    for (Row r : {Row{1.0f, 1.0f}, Row{0.5f, 2.0f}, Row{2.0f, 0.5f}}) {
        // A new fixture for each pitch, so the first and last audible frames belong to this row
        // alone.
        AudioFixture f;
        auto clip = sineClip(1.0f);
        EXPECT_FLOAT_EQ(clip->length(), 1.0f);
        AudioSource& s = f.source(clip);
        s.pitch = r.pitch;
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        // The extra half second lets the sound end by itself, so the last audible frame marks the
        // clip's end and not the end of the run.
        f.run(r.seconds + 0.5f);
        EXPECT_FALSE(s.isPlaying());
        long start = f.firstAudibleFrame();
        long end = f.lastAudibleFrame();
        EXPECT_LE(start, 5) << "pitch " << r.pitch;  // the sine starts at zero
        // Playing time is length divided by pitch: the clip of 1 s lasts 2 s at pitch 0.5 and 0.5
        // s at pitch 2.
        EXPECT_NEAR(static_cast<double>(end - start) / 48000.0, r.seconds, 0.01) << "pitch " << r.pitch;
    }
}

TEST(AudioPlayback, ALongClipIsKeptOnceYetPlaysAgainInFull) {
    AudioFixture f;
    auto clip = sineClip(3.0f);
    AudioSource& s = f.source(clip);
    s.Play();
    f.run(0.5f);
    // The library holds the music's samples now; the clip keeps its length.
    EXPECT_TRUE(clip->samplesReleased());
    EXPECT_TRUE(clip->samples().empty());
    EXPECT_FLOAT_EQ(clip->length(), 3.0f);
    EXPECT_EQ(clip->frames(), 3u * 48000u);
    s.Stop();
    f.run(0.5f);
    // The clip no longer has samples to hand over, so this play depends on those kept from the
    // first one. It starts 1 s in, after half a second of sound and half a second stopped, and so
    // ends at 4 s.
    s.Play();
    f.run(3.5f);
    long start = f.firstAudibleFrame();
    long end = f.lastAudibleFrame();
    // The second play (from 1 s in) runs its whole three seconds.
    EXPECT_NEAR(static_cast<double>(end) / 48000.0, 4.0, 0.02);
    EXPECT_LE(start, 5);
}

TEST(AudioPlayback, EffectsAtMinus20DbGiveATenthOfTheAmplitude) {
    auto measure = [](float db) {
        AudioFixture f;
        AudioSource& s = f.source(sineClip(0.5f));
        // Each call makes its own mixer, so a level set in one measurement doesn't carry over to
        // the next.
        s.mixer.asset = AudioMixer::standard();
        s.outputGroup = "Effects";
        EXPECT_TRUE(s.mixer->setFloat("volEffects", db));
        s.Play();
        f.run(0.5f);
        return f.peak();
    };
    float full = measure(0);
    float quiet = measure(-20);
    ASSERT_GT(full, 0.1f);
    EXPECT_NEAR(quiet / full, 0.1f, 0.01f);
    // The floor of the scale has to be exact silence, so there is no tolerance here.
    EXPECT_EQ(measure(-80), 0.0f);
}

TEST(AudioPlayback, ScheduledEndStopsAtTheRightSample) {
    AudioFixture f;
    f.run(0.1f);  // the clock is not at zero when the sound starts
    AudioSource& s = f.source(sineClip(2.0f));
    s.Play();
    // The end is a time on the audio clock and not a duration: 0.1 s already run plus 0.3 s gives
    // 0.4 s, which is frame 19200.
    double end = f.audio.dspTime() + 0.3;
    s.SetScheduledEndTime(end);
    f.run(1.0f);
    EXPECT_FALSE(s.isPlaying());
    long expected = std::lround(end * 48000.0);
    // A threshold of zero counts every sample that isn't silent. The default of 0.01 could miss a
    // quiet end of the sine and blur a check this close.
    EXPECT_NEAR(static_cast<double>(f.lastAudibleFrame(0.0f)), static_cast<double>(expected), 2.0);
}

TEST(AudioPlayback, PlaybackPositionStartsPlayLater) {
    AudioFixture f;
    AudioSource& s = f.source(sineClip(1.0f));
    // Set before Play, the position has to be remembered and used when the sound starts: 1 s less
    // 0.75 s leaves 0.25 s to hear.
    s.setTime(0.75f);
    EXPECT_FLOAT_EQ(s.time(), 0.75f);
    s.Play();
    f.run(0.5f);
    EXPECT_NEAR(static_cast<double>(f.lastAudibleFrame()) / 48000.0, 0.25, 0.01);
}

TEST(AudioPlayback, LoopKeepsPlayingAndStopEndsIt) {
    AudioFixture f;
    AudioSource& s = f.source(sineClip(0.25f));
    s.loop = true;
    s.Play();
    // Four times the clip's length, so the source must have started over several times to be
    // playing still.
    f.run(1.0f);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    f.run(0.1f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_NEAR(static_cast<double>(f.lastAudibleFrame()) / 48000.0, 1.0, 0.02);
}

TEST(AudioPlayback, LinearRollOffHalvesAtHalfTheRange) {
    auto measure = [](float distance) {
        AudioFixture f;
        auto& ear = f.engine.activeScene().createObject("Main Camera").addComponent<AudioListener>();
        (void)ear;
        AudioSource& s = f.source(sineClip(0.3f));
        // Fully spatial, as the roll-off by distance is what this test measures.
        s.spatialBlend = 1;
        s.minDistance = 0;
        s.maxDistance = 20;
        s.transform().setPosition({0, 0, distance});
        s.Play();
        f.run(0.3f);
        return f.peak();
    };
    // The reference is taken just off the listener. Dividing by it cancels any level change common
    // to both measurements, leaving the roll-off: 1 - 10 / 20 = 0.5 at distance 10, and nothing
    // past the maximum of 20.
    float near = measure(0.001f);
    EXPECT_NEAR(measure(10) / near, 0.5f, 0.03f);
    EXPECT_LT(measure(25), 1e-4f);
}

TEST(AudioPlayback, DestroyingTheObjectSilencesItsSound) {
    AudioFixture f;
    AudioSource& s = f.source(sineClip(2.0f));
    s.Play();
    f.run(0.2f);
    f.engine.destroy(s.gameObject());
    f.run(0.5f);
    EXPECT_EQ(f.audio.playingVoices(), 0u);
    // The clip would go on to 2 s. The limit of 0.25 s leaves three engine frames after the
    // destroy at 0.2 s.
    EXPECT_LT(static_cast<double>(f.lastAudibleFrame()) / 48000.0, 0.25);
}

TEST(AudioPlayback, OneShotsPlayOverTheSourceAndGiveTheirVoiceBack) {
    AudioFixture f;
    AudioSource& s = f.source(sineClip(1.0f));
    s.Play();
    s.PlayOneShot(sineClip(0.2f), 0.5f);
    f.run(0.1f);
    EXPECT_EQ(f.audio.playingVoices(), 2u);
    // Now at 0.4 s: the one-shot of 0.2 s is over and its voice is free, while the source's own
    // clip runs on to 1 s.
    f.run(0.3f);
    EXPECT_EQ(f.audio.playingVoices(), 1u);
}

// The music streams: chunks decoded while it plays, queued ahead on the source. A clip
// several queues long plays whole with no gap, loops on, starts where it is told and
// knows its place while it plays.
TEST(AudioPlayback, AStreamedClipPlaysLikeADecodedOne) {
    {
        AudioFixture f;
        auto clip = streamedSineClip(4.0f);
        ASSERT_TRUE(clip->streamed());
        EXPECT_TRUE(clip->samples().empty());
        EXPECT_FLOAT_EQ(clip->length(), 4.0f);
        AudioSource& s = f.source(clip);
        s.Play();
        f.run(2.0f);
        EXPECT_TRUE(s.isPlaying());
        // Read in the middle of playing, where the position has to count the chunks already played
        // and not just the one in the queue.
        EXPECT_NEAR(s.time(), 2.0f, 0.05f);
        f.run(2.5f);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_LE(f.firstAudibleFrame(), 5);
        EXPECT_NEAR(static_cast<double>(f.lastAudibleFrame()) / 48000.0, 4.0, 0.02);
        EXPECT_LT(f.longestGap(), 20);  // a 440 Hz sine is near zero for a few frames only
    }
    {
        AudioFixture f;
        AudioSource& s = f.source(streamedSineClip(0.5f));
        s.loop = true;
        s.Play();
        // The half-second clip goes round six times, and the gap check below covers each seam
        // between two rounds.
        f.run(3.0f);
        EXPECT_TRUE(s.isPlaying());
        s.Stop();
        f.run(0.2f);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_NEAR(static_cast<double>(f.lastAudibleFrame()) / 48000.0, 3.0, 0.02);
        EXPECT_LT(f.longestGap(), 20);
    }
    {
        AudioFixture f;
        AudioSource& s = f.source(streamedSineClip(3.0f));
        // Starting 0.5 s before the end makes the stream begin at a later point of its data and
        // finish there.
        s.setTime(2.5f);
        s.Play();
        f.run(1.0f);
        EXPECT_FALSE(s.isPlaying());
        EXPECT_NEAR(static_cast<double>(f.lastAudibleFrame()) / 48000.0, 0.5, 0.02);
    }
}

// A looping source that goes from the streamed music to a decoded clip, settings
// unchanged, loops the decoded one (the source repeats it, not the stream).
TEST(AudioPlayback, ALoopGoingFromAStreamToADecodedClipKeepsLooping) {
    AudioFixture f;
    AudioSource& s = f.source(streamedSineClip(0.5f));
    s.loop = true;
    s.Play();
    // Past the clip's 0.5 s, so the stream has already gone round once when the clip is changed.
    f.run(0.7f);
    EXPECT_TRUE(s.isPlaying());
    s.setClip(sineClip(0.25f));
    s.Play();
    // Four lengths of the new clip: without looping it would have ended after 0.25 s.
    f.run(1.0f);
    EXPECT_TRUE(s.isPlaying());
}

TEST(AudioPlayback, SilentDeviceStillEndsSounds) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    // The fixture always renders to memory, so the engine and the system are put together by hand
    // here with the null backend.
    auto& audio = engine.services().emplace<AudioSystem>(engine, makeNullAudioBackend());
    auto& s = engine.activeScene().createObject("s").addComponent<AudioSource>();
    s.setClip(sineClip(0.5f));
    s.pitch = 0.5f;
    s.Play();
    // At pitch 0.5 the clip of 0.5 s lasts 1 s, or 60 frames. After 54 frames it must still be
    // playing, and after 66 it must have ended.
    for (int i = 0; i < 54; ++i) engine.runFrame(1 / 60.f);
    EXPECT_TRUE(s.isPlaying());
    for (int i = 0; i < 12; ++i) engine.runFrame(1 / 60.f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(audio.rendersToMemory());
}

}  // namespace
