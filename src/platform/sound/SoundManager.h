#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/sound/IAudioBackend.h"

namespace qx::sound {

// Named sounds that are muted together. Muting keeps sounds playing unheard, so
// unmuting lets a running loop (the music) be heard again where it is.
class SoundGroup {
public:
    SoundGroup(std::string name, IAudioBackend& backend) : name_(std::move(name)), backend_(backend) {}

    const std::string& name() const { return name_; }

    // Registers a WAV sound under a name, replacing an earlier one. Throws SoundError.
    void addSound(const std::string& sound, std::span<const std::uint8_t> wav);
    bool hasSound(const std::string& sound) const { return sounds_.count(sound) != 0; }

    // Plays a sound from its start at volume 0..1; loops are extra repetitions
    // (negative: endless). While an instance still plays, allowMultiple starts a
    // second one beside it; otherwise allowInterrupt restarts it, and without
    // either the call does nothing. An unknown name does nothing.
    void play(const std::string& sound, double volume, int loops, bool allowMultiple, bool allowInterrupt);
    void stop(const std::string& sound);
    void stopAll();
    bool isPlaying(const std::string& sound) const;

    void setMuted(bool muted);
    bool muted() const { return muted_; }

private:
    struct Voice {
        VoiceId id;
        double volume;
    };
    struct Sound {
        ClipId clip;
        std::vector<Voice> voices;
    };
    void sweep(Sound& sound) const;

    std::string name_;
    IAudioBackend& backend_;
    std::map<std::string, Sound> sounds_;
    bool muted_ = false;
};

// The groups of sounds of the application, made on first request.
class SoundManager {
public:
    explicit SoundManager(IAudioBackend& backend) : backend_(backend) {}

    SoundGroup& group(const std::string& name);
    SoundGroup* findGroup(const std::string& name);
    IAudioBackend& backend() { return backend_; }

private:
    IAudioBackend& backend_;
    std::map<std::string, std::unique_ptr<SoundGroup>> groups_;
};

}  // namespace qx::sound
