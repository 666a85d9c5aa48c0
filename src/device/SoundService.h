#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "device/IClickFeedback.h"
#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundManager.h"
#include "platform/storage/Bytes.h"

namespace qx::device {

class IMobileStatusManager;
class SettingsManager;
class VibrationManager;

// The game's sound effects and its background music, muted apart by the settings
// "sound_on" and "music_on", together while the application is away, and off for
// good when the player already listens to other music when the game starts.
class SoundService final : public IClickFeedback {
public:
    // The WAV bytes of a packed sound, or nothing when it is missing.
    using SoundSource = std::function<std::optional<storage::Bytes>(const std::string& name)>;

    SoundService(sound::SoundManager& manager, IMobileStatusManager& status, VibrationManager& vibration,
                 SoundSource sounds, logging::LoggerPtr logger);

    void initialize(IQXEventDispatcher& dispatcher, SettingsManager& settings);

    void playMusic();
    void playSound(const std::string& name, int loops = 0, bool allowMultiple = false,
                   bool allowInterrupt = true);
    void vibroClick() override;
    void vibroMarket() override;
    void stopAll();
    void stopSound(const std::string& name);
    // true mutes both groups; false gives each back to its setting.
    void setMute(bool mute);

private:
    void onSetting(events::Event& event, bool& flag, sound::SoundGroup*& group);

    sound::SoundManager& manager_;
    IMobileStatusManager& status_;
    VibrationManager& vibration_;
    SoundSource sounds_;
    logging::LoggerPtr log_;
    bool soundOn_ = true;
    bool musicOn_ = true;
    sound::SoundGroup* music_ = nullptr;
    sound::SoundGroup* effects_ = nullptr;
    std::vector<events::ScopedListener> listeners_;
};

}  // namespace qx::device
