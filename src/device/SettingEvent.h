#pragma once

#include <memory>
#include <string>

#include "core/events/DataEvent.h"
#include "device/SettingValue.h"

namespace qx::device {

// The data of every setting change.
struct SettingChange {
    SettingValue value;
};

// Announces the change of one setting on the application-wide dispatcher; its
// data is a SettingChange with the new value.
class SettingEvent : public DataEvent {
public:
    static constexpr const char* ON_SOUND_ON_SETTING_CHANGE = "on_sound_on_setting_change";
    static constexpr const char* ON_MUSIC_ON_SETTING_CHANGE = "on_music_on_setting_change";
    static constexpr const char* ON_LAST_TABLE_CRITERIA_SETTING_CHANGE =
        "on_last_table_criteria_setting_change";
    static constexpr const char* ON_COMBO_ON_SETTING_CHANGE = "on_combo_on_setting_change";
    static constexpr const char* ON_REBUY_ON_SETTING_CHANGE = "on_rebuy_on_setting_change";
    static constexpr const char* ON_VIBRATION_ON_SETTING_CHANGE = "on_vibration_on_setting_change";
    static constexpr const char* ON_LANGUAGE_SETTING_CHANGE = "on_language_setting_change";
    static constexpr const char* ON_LAST_ENTRY_DATE_SETTING_CHANGE = "on_last_entry_date_setting_change";
    static constexpr const char* ON_SHOW_RATE_US_SETTING_CHANGE = "on_show_rate_us_setting_change";

    explicit SettingEvent(std::string type, EventData data = {}, bool bubbles = false,
                          bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    std::unique_ptr<events::Event> clone() const override { return cloneAs<SettingEvent>(); }

    // The change's data, or nullptr when the event carries none.
    const SettingChange* change() const { return dataAs<SettingChange>(); }
};

}  // namespace qx::device
