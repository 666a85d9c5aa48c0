#pragma once

#include <map>
#include <vector>

#include "platform/runtime/IRuntime.h"
#include "platform/sound/IAudioBackend.h"

namespace qx::sound {

// The back-end of a machine without an audio device: nothing is heard, but every
// voice plays for its clip's length by the runtime's clock, so the playing and
// restarting rules behave as on a device (and tests can check them).
class SilentAudioBackend final : public IAudioBackend {
public:
    struct Voice {
        ClipId clip;
        double volume;
        int loops;
        std::int64_t startedAt;
    };

    explicit SilentAudioBackend(const runtime::IRuntime& runtime) : runtime_(runtime) {}

    ClipId load(std::span<const std::uint8_t> wav) override;
    VoiceId start(ClipId clip, double volume, int loops) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, double volume) override;
    bool isAudible() const override { return false; }

    // The voices still playing now.
    std::vector<Voice> playingVoices() const;

private:
    bool playing(const Voice& voice) const;

    const runtime::IRuntime& runtime_;
    std::vector<std::int64_t> clipDurations_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
};

}  // namespace qx::sound
