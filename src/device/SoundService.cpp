/*
 * Loads the packed sounds into an effects group and a music group and keeps each group's muting in
 * step with its setting. initialize() subscribes to the setting events, reads the current flags,
 * fetches the groups and then adds the sounds. Later events reach onSetting, which updates a flag
 * and its group, and setMute combines those flags with a temporary mute. Until the groups are
 * fetched, playing and stopping sounds do nothing.
 */
#include "device/SoundService.h"

#include "device/IMobileStatusManager.h"
#include "device/SettingEvent.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "device/SoundName.h"
#include "device/VibrationManager.h"

namespace qx::device {

SoundService::SoundService(sound::SoundManager& manager, IMobileStatusManager& status,
                           VibrationManager& vibration, SoundSource sounds, logging::LoggerPtr logger)
    : manager_(manager),
      status_(status),
      vibration_(vibration),
      sounds_(std::move(sounds)),
      log_(std::move(logger)) {}

void SoundService::initialize(IQXEventDispatcher& dispatcher, SettingsManager& settings) {
    // The scoped listeners register on the concrete dispatcher, so another implementation is
    // refused before anything is changed.
    auto* registry = dynamic_cast<events::EventDispatcher*>(&dispatcher);
    if (registry == nullptr) {
        throw std::invalid_argument("SoundService needs the application's event dispatcher");
    }
    listeners_.clear();
    listeners_.emplace_back(*registry, SettingEvent::ON_SOUND_ON_SETTING_CHANGE,
                            [this](events::Event& e) { onSetting(e, soundOn_, effects_); });
    listeners_.emplace_back(*registry, SettingEvent::ON_MUSIC_ON_SETTING_CHANGE,
                            [this](events::Event& e) { onSetting(e, musicOn_, music_); });

    auto flag = [&](const char* name) {
        const SettingValue& value = settings.getSettingValue(name);
        // A value that is not a Boolean counts as on.
        return !value.isBool() || value.asBool();
    };
    soundOn_ = flag(SettingName::SOUND_ON);
    musicOn_ = flag(SettingName::MUSIC_ON);
    music_ = &manager_.group(SoundName::MUSIC_GROUP);
    effects_ = &manager_.group(SoundName::SOUND_GROUP);
    music_->setMuted(!musicOn_);
    effects_->setMuted(!soundOn_);

    // This must follow the subscription and the group set-up: a setting that really changes is
    // announced, and onSetting then mutes its group. A setting that was already off sends no
    // event, but its group was muted just above. The change also goes through the settings' own
    // storing, so it can outlast this run.
    if (status_.isMusicActive()) {
        soundOn_ = false;
        musicOn_ = false;
        settings.setSetting(SettingName::SOUND_ON, false);
        settings.setSetting(SettingName::MUSIC_ON, false);
    }

    auto add = [&](sound::SoundGroup& group, const char* name) {
        // An empty source function is treated like a missing sound.
        const auto wav = sounds_ ? sounds_(name) : std::nullopt;
        if (!wav) {
            log_->warn("sound {0} is missing", name);
            return;
        }
        try {
            group.addSound(name, *wav);
        } catch (const std::exception& error) {
            // One unusable sound is logged and left out; the others still load.
            log_->error("sound {0} cannot be used: {1}", name, error);
        }
    };
    for (const char* name : SoundName::EFFECTS) {
        add(*effects_, name);
    }
    add(*music_, SoundName::MUSIC);
}

// Serves both settings: the listener passes the flag and group that belong to its event. An event
// without a Boolean value changes nothing, and with a null group only the flag is kept.
void SoundService::onSetting(events::Event& event, bool& flag, sound::SoundGroup*& group) {
    const auto* setting = dynamic_cast<SettingEvent*>(&event);
    const SettingChange* change = setting ? setting->change() : nullptr;
    if (change == nullptr || !change->value.isBool()) {
        return;
    }
    flag = change->value.asBool();
    if (group != nullptr) {
        group->setMuted(!flag);
    }
}

void SoundService::playMusic() {
    if (music_ != nullptr) {
        music_->play(SoundName::MUSIC, 0.5, -1, false, true);
    }
}

void SoundService::playSound(const std::string& name, int loops, bool allowMultiple, bool allowInterrupt) {
    if (effects_ != nullptr) {
        effects_->play(name, 1.0, loops, allowMultiple, allowInterrupt);
    }
}

// The two effects are gated apart: the click follows the sound setting, the vibration its own
// setting and the application's active state.
void SoundService::vibroClick() {
    playSound(SoundName::CLICK);
    vibration_.vibrate(VibrationSignal::CLICK);
}

void SoundService::vibroMarket() {
    playSound(SoundName::MARKET);
    vibration_.vibrate(VibrationSignal::CLICK);
}

void SoundService::stopAll() {
    for (sound::SoundGroup* group : {music_, effects_}) {
        if (group != nullptr) {
            group->stopAll();
        }
    }
}

void SoundService::stopSound(const std::string& name) {
    if (effects_ != nullptr) {
        effects_->stop(name);
    }
}

void SoundService::setMute(bool mute) {
    if (music_ == nullptr || effects_ == nullptr) {
        return;
    }
    // The flags themselves stay untouched, so unmuting can restore them. With musicOn_ false and
    // soundOn_ true, setMute(false) leaves the music muted and frees the effects.
    music_->setMuted(mute || !musicOn_);
    effects_->setMuted(mute || !soundOn_);
}

}  // namespace qx::device
