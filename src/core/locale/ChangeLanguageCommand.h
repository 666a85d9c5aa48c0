#pragma once

#include <memory>
#include <string>

#include "core/locale/LanguageChange.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx::locale {

class ILanguageChangeUi;
class ILanguageSetting;

// The data of "change_language".
struct ChangeLanguageData {
    std::string localeCode;
};

// Switches to the language the player picked ("change_language" with a
// ChangeLanguageData): loads its file with LoadLocaleLanguageCommand behind the
// transition overlay, then replaces the texts, stores the setting, drops the
// popups and announces "on_language_changed". A failure shows the
// "Errors.changeLanguage" prompt and leaves texts, language and setting alone.
//
// Takes from the injector: the runtime, the direct command map, IDeviceService,
// ILocaleUtil, ILanguageSetting, ILanguageChangeUi, its logger, and optionally
// the LocaleFormatters to switch (the shared ones otherwise).
// The lobby's settings popup will run this from its language picker.
class ChangeLanguageCommand final : public inject::AsyncCommand, private ILanguageChangeSteps {
public:
    static constexpr const char* CHANGE_LANGUAGE = "change_language";
    static constexpr const char* kErrorIcon = "prompt_iconError";

    explicit ChangeLanguageCommand(inject::Injector& injector);
    ~ChangeLanguageCommand() override;

    void execute() override;

private:
    void showTransition() override;
    void hideTransition() override;
    async::Promise<std::string> loadLocaleFile(const std::string& code) override;
    void storeLanguageSetting(const std::string& code) override;
    void dropAllPopups() override;
    void announceLanguageChanged() override;
    void showChangeLanguageError(const std::string& text) override;
    std::string_view preloaderLocale() override;

    std::string code_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<inject::DirectCommandMap> commands_;
    std::shared_ptr<ILanguageSetting> setting_;
    std::shared_ptr<ILanguageChangeUi> ui_;
    std::unique_ptr<LanguageChange> change_;
};

}  // namespace qx::locale
