#pragma once

#include <string>

namespace qx::locale {

// Keeps the language the player switched to for the next start (the setting
// "language"; the settings manager announces "on_language_setting_change").
class ILanguageSetting {
public:
    virtual ~ILanguageSetting() = default;
    virtual void storeLanguage(const std::string& code) = 0;
};

}  // namespace qx::locale
