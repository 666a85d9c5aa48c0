/*
 * Maps sound names to clips and to the voices started from them, and applies the restart and mute
 * rules on top of the back-end. Voices end without notice, so play() and setMuted() first sweep
 * out the finished ones.
 */
#include "platform/sound/SoundManager.h"

#include <algorithm>

namespace qx::sound {

void SoundGroup::addSound(const std::string& sound, std::span<const std::uint8_t> wav) {
    // Loading comes first: if it throws, the earlier sound of this name stays registered and keeps
    // playing.
    const ClipId clip = backend_.load(wav);
    stop(sound);
    sounds_[sound] = Sound{clip, {}};
}

void SoundGroup::sweep(Sound& sound) const {
    std::erase_if(sound.voices, [&](const Voice& v) { return !backend_.isPlaying(v.id); });
}

void SoundGroup::play(const std::string& name, double volume, int loops, bool allowMultiple,
                      bool allowInterrupt) {
    const auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        return;
    }
    Sound& sound = it->second;
    sweep(sound);
    // After the sweep, a non-empty list means that the sound is really still playing.
    if (!sound.voices.empty() && !allowMultiple) {
        if (!allowInterrupt) {
            return;
        }
        for (const Voice& v : sound.voices) {
            backend_.stop(v.id);
        }
        sound.voices.clear();
    }
    // A muted group still starts the voice, at volume 0, and the requested volume is stored beside
    // the id so that setMuted(false) can restore it.
    const VoiceId id = backend_.start(sound.clip, muted_ ? 0.0 : volume, loops);
    if (id != kNoVoice) {
        sound.voices.push_back(Voice{id, volume});
    }
}

void SoundGroup::stop(const std::string& name) {
    const auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        return;
    }
    for (const Voice& v : it->second.voices) {
        backend_.stop(v.id);
    }
    it->second.voices.clear();
}

void SoundGroup::stopAll() {
    for (auto& [name, sound] : sounds_) {
        for (const Voice& v : sound.voices) {
            backend_.stop(v.id);
        }
        sound.voices.clear();
    }
}

bool SoundGroup::isPlaying(const std::string& name) const {
    const auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        return false;
    }
    return std::any_of(it->second.voices.begin(), it->second.voices.end(),
                       [&](const Voice& v) { return backend_.isPlaying(v.id); });
}

void SoundGroup::setMuted(bool muted) {
    muted_ = muted;
    for (auto& [name, sound] : sounds_) {
        sweep(sound);
        for (const Voice& v : sound.voices) {
            backend_.setVolume(v.id, muted ? 0.0 : v.volume);
        }
    }
}

SoundGroup& SoundManager::group(const std::string& name) {
    // operator[] adds an empty slot for a new name, filled just below. The group lives behind a
    // unique_ptr, so the returned reference stays valid as more groups are added.
    auto& slot = groups_[name];
    if (!slot) {
        slot = std::make_unique<SoundGroup>(name, backend_);
    }
    return *slot;
}

SoundGroup* SoundManager::findGroup(const std::string& name) {
    const auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : it->second.get();
}

}  // namespace qx::sound
