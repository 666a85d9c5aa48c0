/*
 * Plays clips through SDL2_mixer, with voice ids laid over the mixer's reusable channels. open()
 * looks for an output, then starts the audio subsystem and the mixer, and returns null when one of
 * these steps fails. load() hands out clip ids; start() takes an idle channel and records which
 * voice and clip it carries, and the later calls find the channel again through that record. An id
 * whose channel has been taken over is no longer found, so late calls on it do nothing.
 */
#include "platform/sound/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/sound/Wav.h"

namespace qx::sound {

struct SdlAudioBackend::Impl {
    std::vector<Mix_Chunk*> clips;
    // Which voice each channel carries; a new voice on a channel retires the old id.
    std::vector<VoiceId> channelVoices;
    // Runs parallel to channelVoices: the same index describes the same channel, so start() writes
    // both.
    std::vector<ClipId> channelClips;
    VoiceId nextVoice = 1;

    // Undoes open() in reverse: playback is halted, the chunks are freed while the mixer is still
    // open, then the device is closed and the subsystem released last.
    ~Impl() {
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : clips) {
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A linear search over the channels; -1 means that the voice was stopped or its channel has
    // gone to a newer one.
    int channelOf(VoiceId voice) const {
        const auto it = std::find(channelVoices.begin(), channelVoices.end(), voice);
        return it == channelVoices.end() ? -1 : static_cast<int>(it - channelVoices.begin());
    }
};

namespace {

// Maps 0..1 onto the mixer's integer scale, clamping first: with a maximum of 128, 0.5 gives 64
// and 1.7 gives 128.
int mixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The error_code overload does not throw on a file system error, so an unreadable path counts as
// absent.
bool present(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// ALSA names playback devices pcmC<card>D<device>p.
bool hasAlsaPlayback(const std::string& folder) {
    // A folder that is missing or cannot be opened sets error, the loop is skipped and the answer
    // is false. A name such as pcmC0D0p matches, while pcmC0D0c, a capture device, does not.
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p")) {
            return true;
        }
    }
    return false;
}

}  // namespace

AudioEnvironment AudioEnvironment::current() {
    AudioEnvironment e;
    e.forcedDriver = variable("SDL_AUDIODRIVER");
    e.pulseServer = variable("PULSE_SERVER");
    e.runtimeDir = variable("XDG_RUNTIME_DIR");
    return e;
}

bool hasAudioOutput(const AudioEnvironment& e) {
    // Either variable is enough by itself; whether its target can be reached only shows when the
    // device is opened.
    if (!e.forcedDriver.empty() || !e.pulseServer.empty()) {
        return true;
    }
    if (!e.runtimeDir.empty()) {
        const std::filesystem::path dir(e.runtimeDir);
        if (present(dir / "pulse" / "native") || present(dir / "pipewire-0")) {
            return true;
        }
    }
    return hasAlsaPlayback(e.alsaDevices);
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(int voices, const Note& info,
                                                       const AudioEnvironment& environment) {
    if (!hasAudioOutput(environment)) {
        static std::atomic<bool> said{false};
        // info is tested before the exchange, so a call without a listener does not use up the
        // one-time note.
        if (info && !said.exchange(true)) {
            info(NO_DEVICE);
        }
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    // No Impl exists yet at this point, so a failure has to release the subsystem by hand.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    const int channels = Mix_AllocateChannels(voices);
    // Sized by the channel count the mixer reports, so that each table index is a real channel
    // number.
    impl->channelVoices.assign(static_cast<std::size_t>(channels), kNoVoice);
    impl->channelClips.assign(static_cast<std::size_t>(channels), 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(impl)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioBackend::~SdlAudioBackend() = default;

ClipId SdlAudioBackend::load(std::span<const std::uint8_t> wav) {
    parseWav(wav);  // a clear error before SDL's own
    // The memory is read in place, so wav must stay valid during the call; the 1 makes
    // Mix_LoadWAV_RW close rw, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk == nullptr) {
        throw SoundError(std::string("cannot decode sound: ") + Mix_GetError());
    }
    impl_->clips.push_back(chunk);
    // Ids are the position plus one: the first clip is 1, which leaves 0 invalid, and start()
    // subtracts the one again.
    return static_cast<ClipId>(impl_->clips.size());
}

VoiceId SdlAudioBackend::start(ClipId clip, double volume, int loops) {
    if (clip == 0 || clip > impl_->clips.size()) {
        return kNoVoice;
    }
    int channel = -1;
    // The channel is picked here and not by the mixer, because its number is needed to set the
    // volume before playback begins.
    for (int c = 0; c < static_cast<int>(impl_->channelVoices.size()); ++c) {
        if (Mix_Playing(c) == 0) {
            channel = c;
            break;
        }
    }
    if (channel < 0) {
        return kNoVoice;
    }
    // The volume is set first so that a muted sound never sounds for a moment.
    Mix_Volume(channel, mixVolume(volume));
    if (Mix_PlayChannel(channel, impl_->clips[clip - 1], loops < 0 ? -1 : loops) < 0) {
        return kNoVoice;
    }
    const VoiceId id = impl_->nextVoice++;
    impl_->channelVoices[static_cast<std::size_t>(channel)] = id;
    impl_->channelClips[static_cast<std::size_t>(channel)] = clip;
    return id;
}

void SdlAudioBackend::stop(VoiceId voice) {
    const int channel = impl_->channelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        // Clearing the slot makes the id unknown at once, so a second stop() finds no channel.
        impl_->channelVoices[static_cast<std::size_t>(channel)] = kNoVoice;
    }
}

bool SdlAudioBackend::isPlaying(VoiceId voice) const {
    const int channel = impl_->channelOf(voice);
    // A voice that ran out keeps its slot until the channel is reused, so finding the id is not
    // enough: the channel must also be active and hold the clip recorded for it.
    return channel >= 0 && Mix_Playing(channel) != 0 &&
           Mix_GetChunk(channel) == impl_->clips[impl_->channelClips[static_cast<std::size_t>(channel)] - 1];
}

void SdlAudioBackend::setVolume(VoiceId voice, double volume) {
    const int channel = impl_->channelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, mixVolume(volume));
    }
}

}  // namespace qx::sound
