#pragma once

#include <cstdint>
#include <span>

namespace qx::sound {

using ClipId = std::uint32_t;
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// Where decoded sounds are actually played: a device mixer, or nothing at all.
// A voice is one playing instance of a clip.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Takes a WAV file; throws SoundError when it cannot be used.
    virtual ClipId load(std::span<const std::uint8_t> wav) = 0;
    // Plays a clip from its start. loops: extra repetitions, negative for endless.
    // Volume 0..1. kNoVoice when nothing could be started (all voices busy).
    virtual VoiceId start(ClipId clip, double volume, int loops) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setVolume(VoiceId voice, double volume) = 0;
    // False when sounds are only tracked, never heard (no audio device).
    virtual bool isAudible() const = 0;
};

}  // namespace qx::sound
