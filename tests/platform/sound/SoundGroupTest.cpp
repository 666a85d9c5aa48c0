/*
 * Checks the parsing of WAV headers and the rules for playing named sounds: how long they last,
 * when a second play overlaps or restarts, and what muting and stopping do. The group starts its
 * voices on a silent back-end that runs on a ManualRuntime. A test moves time with advance and
 * then asks the group, or the back-end's list of voices, what is still playing.
 */
#include <gtest/gtest.h>

#include "platform/runtime/ManualRuntime.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundManager.h"
#include "platform/sound/ToneWav.h"
#include "platform/sound/Wav.h"

namespace qx::sound {
namespace {

TEST(Wav, HeaderGivesTheLengthAndBadFilesAreRefused) {
    const auto wav = makeToneWav(250);
    const WavInfo info = parseWav(wav);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(info.durationMs, 250);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The header still states the full data length, so 10 of the promised bytes are missing.
    auto truncated = wav;
    truncated.resize(wav.size() - 10);
    // makeToneWav writes 12 bytes of RIFF header and 8 bytes of chunk name and size, so the format
    // tag starts at byte 20; its value 1 means PCM.
    auto compressed = wav;
    compressed[20] = 0x55;  // MP3 inside a WAV
    // Byte 12 is the first letter of "fmt ", so the chunk is no longer recognised.
    auto noFormat = wav;
    noFormat[12] = 'x';
    const std::vector<Case> cases = {
        {"empty", {}},
        {"not RIFF", std::vector<std::uint8_t>(64, 'a')},
        {"data cut short", truncated},
        {"compressed", compressed},
        {"no format chunk", noFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(parseWav(c.bytes), SoundError);
    }
}

// The members depend on their order: the back-end takes the runtime, the manager takes the
// back-end, and group refers to what the manager returns. The constructor's body runs after all of
// them are built.
class SoundGroupTest : public ::testing::Test {
protected:
    SoundGroupTest() {
        group.addSound("beep", makeToneWav(100));
        group.addSound("music", makeToneWav(1000));
    }
    std::vector<SilentAudioBackend::Voice> voices() const { return backend.playingVoices(); }

    runtime::ManualRuntime rt;
    SilentAudioBackend backend{rt};
    SoundManager manager{backend};
    SoundGroup& group = manager.group("sound");
};

TEST_F(SoundGroupTest, SoundPlaysForItsLengthTimesItsLoops) {
    group.play("beep", 1.0, 0, false, true);
    rt.advance(99);
    EXPECT_TRUE(group.isPlaying("beep"));
    rt.advance(1);
    EXPECT_FALSE(group.isPlaying("beep"));

    // A loop count of 2 means two repeats after the first pass: 3 x 100 ms, so the sound plays at
    // 299 ms and has ended at 300.
    group.play("beep", 1.0, 2, false, true);
    rt.advance(299);
    EXPECT_TRUE(group.isPlaying("beep"));
    rt.advance(1);
    EXPECT_FALSE(group.isPlaying("beep"));

    // A count of -1 repeats without end; the 1000 ms sound still plays after an hour.
    group.play("music", 0.5, -1, false, true);
    rt.advance(3'600'000);
    EXPECT_TRUE(group.isPlaying("music"));
    EXPECT_EQ(&manager.group("sound"), &group);
}

TEST_F(SoundGroupTest, OverlapAndRestartRules) {
    struct Case {
        const char* name;
        bool allowMultiple;
        bool allowInterrupt;
        std::size_t voicesAfter;
        std::int64_t startOfNewest;
    };
    // The first play starts at 0 and the second at 50 ms. With allowMultiple a second voice is
    // added whatever allowInterrupt says. Without it, allowInterrupt chooses between replacing the
    // old voice (newest start 50) and ignoring the new play (newest start 0).
    const Case cases[] = {
        {"restart", false, true, 1, 50},
        {"keep the running one", false, false, 1, 0},
        {"overlap", true, true, 2, 50},
        {"overlap without restart", true, false, 2, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        group.stopAll();
        // The clock runs on from case to case, so start times are measured from here.
        const std::int64_t base = rt.millisecondsSinceStart();
        group.play("beep", 1.0, 0, false, true);
        rt.advance(50);
        group.play("beep", 1.0, 0, c.allowMultiple, c.allowInterrupt);
        const auto playing = voices();
        ASSERT_EQ(playing.size(), c.voicesAfter);
        EXPECT_EQ(playing.back().startedAt - base, c.startOfNewest);
    }
    // Once it has ended, a play without restart starts it again.
    group.stopAll();
    group.play("beep", 1.0, 0, false, false);
    rt.advance(100);
    group.play("beep", 1.0, 0, false, false);
    EXPECT_TRUE(group.isPlaying("beep"));
}

TEST_F(SoundGroupTest, MutedSoundsKeepPlayingUnheardAndComeBackAtTheirVolume) {
    group.play("music", 0.5, -1, false, true);
    group.setMuted(true);
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_EQ(voices()[0].volume, 0.0);
    // A sound started while muted is silent at first but keeps its own volume for later, so
    // unmuting gives 0.5 and 1.0 and not one common level.
    group.play("beep", 1.0, 0, true, true);
    EXPECT_TRUE(group.isPlaying("beep"));
    EXPECT_EQ(voices()[1].volume, 0.0);
    group.setMuted(false);
    EXPECT_EQ(voices()[0].volume, 0.5);
    EXPECT_EQ(voices()[1].volume, 1.0);
}

TEST_F(SoundGroupTest, StopEndsOneSoundAndUnknownNamesDoNothing) {
    group.play("beep", 1.0, -1, false, true);
    group.play("music", 1.0, -1, false, true);
    group.stop("beep");
    EXPECT_FALSE(group.isPlaying("beep"));
    EXPECT_TRUE(group.isPlaying("music"));
    group.stop("nothing");
    group.play("nothing", 1.0, 0, false, true);
    EXPECT_EQ(voices().size(), 1u);
    group.stopAll();
    EXPECT_TRUE(voices().empty());
    // "music" names a sound inside the group "sound" and not a group, so the lookup gives null.
    EXPECT_EQ(manager.findGroup("music"), nullptr);
    // The bytes are checked on adding, and a refused sound leaves no entry behind.
    EXPECT_THROW(group.addSound("bad", std::vector<std::uint8_t>{1, 2, 3}), SoundError);
    EXPECT_FALSE(group.hasSound("bad"));
}

}  // namespace
}  // namespace qx::sound
