#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/IAudioBackend.h"

namespace qx::sound {

// What the machine offers to play on, as seen without opening anything.
struct AudioEnvironment {
    std::string forcedDriver;  // SDL_AUDIODRIVER
    std::string pulseServer;   // PULSE_SERVER
    std::string runtimeDir;    // XDG_RUNTIME_DIR, where sound servers keep their sockets
    std::string alsaDevices = "/dev/snd";

    static AudioEnvironment current();
};

// Whether there is anything to open: a driver chosen by hand, a sound server's socket
// or an ALSA playback device. Asked first, because SDL's ALSA probe on a machine
// without a card writes a stream of errors to the console.
bool hasAudioOutput(const AudioEnvironment& environment);

// Plays through SDL2_mixer on the machine's audio device. SDL mixes on its own
// thread; every call here is made from the loop thread.
class SdlAudioBackend final : public IAudioBackend {
public:
    using Note = std::function<void(std::string_view)>;
    static constexpr std::string_view NO_DEVICE = "no audio device: sounds play silently";

    // The back-end on the default device, or nothing when there is none or it cannot be
    // opened. Without a device nothing is opened and info hears so, once per process.
    static std::unique_ptr<SdlAudioBackend> open(
        int voices = 32, const Note& info = {},
        const AudioEnvironment& environment = AudioEnvironment::current());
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
