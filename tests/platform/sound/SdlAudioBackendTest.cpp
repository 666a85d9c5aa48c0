#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/ManualRuntime.h"
#include "platform/sound/SdlAudioBackend.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/ToneWav.h"
#include "platform/sound/Wav.h"
#include "platform/storage/TempDir.h"

namespace qx::sound {
namespace {

// SDL's dummy driver mixes without a device: the real mixer path runs headless.
TEST(SdlAudioBackend, PlaysAndStopsThroughTheMixer) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = SdlAudioBackend::open(4);
    ASSERT_TRUE(backend);
    EXPECT_TRUE(backend->isAudible());
    const ClipId clip = backend->load(makeToneWav(2000));
    const VoiceId first = backend->start(clip, 1.0, -1);
    ASSERT_NE(first, kNoVoice);
    EXPECT_TRUE(backend->isPlaying(first));
    backend->setVolume(first, 0.0);
    backend->stop(first);
    EXPECT_FALSE(backend->isPlaying(first));

    std::vector<VoiceId> voices;
    for (int i = 0; i < 5; ++i) {
        voices.push_back(backend->start(clip, 0.5, -1));
    }
    EXPECT_EQ(voices.back(), kNoVoice) << "four voices only";
    EXPECT_NE(voices[3], kNoVoice);
    EXPECT_THROW(backend->load(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}), SoundError);
}

// Without a device the mixer does not open; the shell then plays through the silent back-end.
TEST(SdlAudioBackend, NoAudioDeviceGivesNoMixerAndTheSilentBackendStillPlays) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(SdlAudioBackend::open());
    runtime::ManualRuntime rt;
    auto backend = std::make_unique<SilentAudioBackend>(rt);
    EXPECT_FALSE(backend->isAudible());
    const VoiceId voice = backend->start(backend->load(makeToneWav(100)), 1.0, 0);
    EXPECT_TRUE(backend->isPlaying(voice));
}

// A machine without a card: nothing is opened (SDL's ALSA probe would print errors) and
// the caller hears it once, however often it asks.
TEST(SdlAudioBackend, NoDeviceAnywhereOpensNothingAndSaysSoOnce) {
    const storage::testing::TempDir empty;
    AudioEnvironment none;
    none.alsaDevices = empty.path().string();
    none.runtimeDir = empty.path().string();
    EXPECT_FALSE(hasAudioOutput(none));
    std::vector<std::string> notes;
    const auto note = [&notes](std::string_view text) { notes.emplace_back(text); };
    EXPECT_FALSE(SdlAudioBackend::open(4, note, none));
    EXPECT_FALSE(SdlAudioBackend::open(4, note, none));
    EXPECT_EQ(notes, std::vector<std::string>{std::string(SdlAudioBackend::NO_DEVICE)});
}

// Any one way to play is enough: a forced driver, a sound server's socket, an ALSA
// playback device (a capture-only device is not).
TEST(SdlAudioBackend, AnOutputIsFoundByDriverServerSocketOrPlaybackDevice) {
    const storage::testing::TempDir dir;
    const auto root = dir.path();
    std::filesystem::create_directories(root / "snd");
    std::filesystem::create_directories(root / "run" / "pulse");
    AudioEnvironment e;
    e.alsaDevices = (root / "snd").string();
    e.runtimeDir = (root / "run").string();
    std::ofstream(root / "snd" / "pcmC0D0c");
    EXPECT_FALSE(hasAudioOutput(e)) << "capture only";
    std::ofstream(root / "snd" / "pcmC0D0p");
    EXPECT_TRUE(hasAudioOutput(e));
    std::filesystem::remove(root / "snd" / "pcmC0D0p");
    std::ofstream(root / "run" / "pulse" / "native");
    EXPECT_TRUE(hasAudioOutput(e));
    std::filesystem::remove(root / "run" / "pulse" / "native");
    std::ofstream(root / "run" / "pipewire-0");
    EXPECT_TRUE(hasAudioOutput(e));
    std::filesystem::remove(root / "run" / "pipewire-0");
    e.forcedDriver = "dummy";
    EXPECT_TRUE(hasAudioOutput(e));
    e.forcedDriver.clear();
    e.pulseServer = "tcp:localhost";
    EXPECT_TRUE(hasAudioOutput(e));
}

}  // namespace
}  // namespace qx::sound
