#pragma once

namespace qx::device {

// The names of the settings, each also its key in the device store.
struct SettingName {
    static constexpr const char* SOUND_ON = "sound_on";
    static constexpr const char* MUSIC_ON = "music_on";
    static constexpr const char* LAST_TABLE_CRITERIA = "last_table_criteria";
    static constexpr const char* COMBO_ON = "combo_on";
    static constexpr const char* REBUY_ON = "rebuy_on";
    static constexpr const char* VIBRATION_ON = "vibration_on";
    static constexpr const char* LANGUAGE = "language";
    static constexpr const char* LAST_ENTRY_DATE = "last_entry_date";
    static constexpr const char* SHOW_RATE_US = "show_rate_us";
};

}  // namespace qx::device
