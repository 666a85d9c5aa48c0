#pragma once

#include <memory>
#include <vector>

#include "platform/sound/IAudioBackend.h"

namespace qx::sound {

// Plays through SDL2_mixer on the machine's audio device. SDL mixes on its own
// thread; every call here is made from the loop thread.
class SdlAudioBackend final : public IAudioBackend {
public:
    // The back-end on the default device, or nothing when no device can be opened.
    static std::unique_ptr<SdlAudioBackend> open(int voices = 32);
    ~SdlAudioBackend() override;

    ClipId load(std::span<const std::uint8_t> wav) override;
    VoiceId start(ClipId clip, double volume, int loops) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, double volume) override;
    bool isAudible() const override { return true; }

private:
    struct Impl;
    explicit SdlAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace qx::sound
