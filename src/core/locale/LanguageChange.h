#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/locale/LocaleFormatters.h"
#include "core/logging/ILogger.h"
#include "platform/async/Promise.h"

namespace qx::locale {

class IDeviceService;
class ILocaleUtil;

// What a change of language asks of the layers above the core: the transition
// overlay, loading a language's locale file, the stored setting, the popups
// and the announcements.
class ILanguageChangeSteps {
public:
    virtual ~ILanguageChangeSteps() = default;
    virtual void showTransition() = 0;  // "show_transition"
    virtual void hideTransition() = 0;  // "hide_transition"
    // The text of the language's locale file (loading and, when needed, copying it).
    virtual async::Promise<std::string> loadLocaleFile(const std::string& code) = 0;
    virtual void storeLanguageSetting(const std::string& code) = 0;  // setting "language"
    // Closes and destroys every open popup and empties the popup pool.
    virtual void dropAllPopups() = 0;
    virtual void announceLanguageChanged() = 0;  // "on_language_changed"
    // The toast prompt with the text of "Errors.changeLanguage".
    virtual void showChangeLanguageError(const std::string& text) = 0;
    // The preloader's own texts file (every language in one file): its part of the new language
    // goes back in with the new file, as at start-up, so the sign-in panel keeps its texts.
    virtual std::string_view preloaderLocale() { return {}; }
};

// Adds the part of the preloader's texts file that belongs to the language; throws
// std::runtime_error when the file is not valid or has no part of that language.
void addPreloaderTexts(ILocaleUtil& texts, std::string_view preloaderXml, const std::string& code);

// The switch of language the player picks on the settings page. The object
// must live until the returned promise settles (its command holds it).
class LanguageChange {
public:
    LanguageChange(runtime::IRuntime& runtime, ILanguageChangeSteps& steps, ILocaleUtil& texts,
                   IDeviceService& device, logging::LoggerPtr logger,
                   LocaleFormatters formatters = LocaleFormatters::shared());
    ~LanguageChange();

    // Resolves when the new language is in place; rejects when the code is not
    // registered or the file could not be loaded (texts, language and setting
    // then stay as they were).
    async::Promise<void> run(const std::string& localeCode);

private:
    void succeed(const std::string& code, const std::string& fileText, async::Deferred<void> done);
    void fail(const async::Error& error, async::Deferred<void> done);

    runtime::IRuntime& runtime_;
    ILanguageChangeSteps& steps_;
    ILocaleUtil& texts_;
    IDeviceService& device_;
    logging::LoggerPtr log_;
    LocaleFormatters formatters_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::locale
