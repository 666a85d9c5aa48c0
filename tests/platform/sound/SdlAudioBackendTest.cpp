#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/runtime/ManualRuntime.h"
#include "platform/sound/SdlAudioBackend.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/ToneWav.h"
#include "platform/sound/Wav.h"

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

}  // namespace
}  // namespace qx::sound
