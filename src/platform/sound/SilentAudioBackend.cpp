/*
 * Keeps voices as records with a start time and works out from the runtime's clock whether each
 * would still be sounding. load() stores only a clip's duration, and start() notes the clip, the
 * loops and the current time. No timer ends a voice: its age is compared with its length when
 * someone asks.
 */
#include "platform/sound/SilentAudioBackend.h"

#include "platform/sound/Wav.h"

namespace qx::sound {

ClipId SilentAudioBackend::load(std::span<const std::uint8_t> wav) {
    clipDurations_.push_back(parseWav(wav).durationMs);
    return static_cast<ClipId>(clipDurations_.size());
}

VoiceId SilentAudioBackend::start(ClipId clip, double volume, int loops) {
    if (clip == 0 || clip > clipDurations_.size()) {
        return kNoVoice;
    }
    const VoiceId id = nextVoice_++;
    voices_[id] = Voice{clip, volume, loops, runtime_.millisecondsSinceStart()};
    return id;
}

void SilentAudioBackend::stop(VoiceId voice) {
    voices_.erase(voice);
}

bool SilentAudioBackend::playing(const Voice& voice) const {
    if (voice.loops < 0) {
        return true;
    }
    // loops counts repetitions after the first pass: 500 ms with loops 2 lasts 1500 ms, so a voice
    // started at 1000 plays at 2499 and has ended at 2500.
    const std::int64_t length = clipDurations_[voice.clip - 1] * (std::int64_t{voice.loops} + 1);
    return runtime_.millisecondsSinceStart() - voice.startedAt < length;
}

bool SilentAudioBackend::isPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && playing(it->second);
}

void SilentAudioBackend::setVolume(VoiceId voice, double volume) {
    const auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.volume = volume;
    }
}

std::vector<SilentAudioBackend::Voice> SilentAudioBackend::playingVoices() const {
    std::vector<Voice> out;
    for (const auto& [id, voice] : voices_) {
        if (playing(voice)) {
            out.push_back(voice);
        }
    }
    return out;
}

}  // namespace qx::sound
