/*
 * Runs a change of language as an asynchronous command. The constructor collects the services and
 * the requested code, and execute hands that code to LanguageChange, whose promise decides whether
 * the command completes or fails. LanguageChange works through the private step methods here,
 * which pass on to the user interface, the setting store and the command that loads the locale
 * file.
 */
#include "core/locale/ChangeLanguageCommand.h"

#include <stdexcept>

#include "core/events/EventDataOf.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILanguageChangeUi.h"
#include "core/locale/ILanguageSetting.h"
#include "core/locale/ILocaleUtil.h"
#include "core/locale/LoadLocaleLanguageCommand.h"
#include "core/locale/LocaleDataPayload.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"

namespace qx::locale {

ChangeLanguageCommand::ChangeLanguageCommand(inject::Injector& injector)
    : runtime_(injector.getInstance<runtime::IRuntime>()),
      commands_(injector.getInstance<inject::DirectCommandMap>()),
      setting_(injector.getInstance<ILanguageSetting>()),
      ui_(injector.getInstance<ILanguageChangeUi>()) {
    // The event is injected only while the command is made: take the code now.
    if (auto event = injector.tryGetInstance<events::Event>()) {
        // Without an event carrying this data the code stays empty and reaches run() that way.
        if (const auto* data = dataOf<ChangeLanguageData>(*event)) {
            code_ = data->localeCode;
        }
    }
    const auto formatters = injector.tryGetInstance<LocaleFormatters>();
    // The base is private, so the conversion has to happen inside this class; make_unique could
    // not do it.
    ILanguageChangeSteps& steps = *this;
    change_ = std::make_unique<LanguageChange>(
        *runtime_, steps, *injector.getInstance<ILocaleUtil>(), *injector.getInstance<IDeviceService>(),
        injector.tryGetInstance<logging::ILogger>(), formatters ? *formatters : LocaleFormatters::shared());
}

// change_ is declared last and so destroyed first, while this command still holds the runtime and
// services.
ChangeLanguageCommand::~ChangeLanguageCommand() = default;

void ChangeLanguageCommand::execute() {
    change_->run(code_)
        .then(guarded([this] { dispatchComplete(true); }))
        .fail(guarded([this](const async::Error& error) { dispatchFailure(error); }));
}

void ChangeLanguageCommand::showTransition() {
    ui_->showTransition();
}

void ChangeLanguageCommand::hideTransition() {
    ui_->hideTransition();
}

// Wraps the load command in a promise. The payload is shared with that command, which leaves the
// file's text in it; the callback holds its own copies of payload and deferred, so both outlive
// this call.
async::Promise<std::string> ChangeLanguageCommand::loadLocaleFile(const std::string& code) {
    async::Deferred<std::string> file(*runtime_);
    auto payload = std::make_shared<LocaleDataPayload>();
    commands_->map<LoadLocaleLanguageCommand>()
        .withPayload<std::string>(code, LoadLocaleLanguageCommand::LOCALE_CODE)
        .withPayload<LocaleDataPayload>(payload)
        .withCompleteCallback([file, payload](const inject::CommandOutcome& outcome) mutable {
            if (outcome.success) {
                file.resolve(payload->stringLocaleData);
            } else {
                // An outcome can fail without an error, and a general one then takes its place so
                // that the rejection carries a cause.
                file.reject(outcome.error ? outcome.error
                                          : async::makeError<std::runtime_error>("locale file not loaded"));
            }
        })
        .execute();
    return file.promise();
}

void ChangeLanguageCommand::storeLanguageSetting(const std::string& code) {
    setting_->storeLanguage(code);
}

void ChangeLanguageCommand::dropAllPopups() {
    ui_->dropAllPopups();
}

void ChangeLanguageCommand::announceLanguageChanged() {
    ui_->announceLanguageChanged();
}

// The view is passed on uncopied, so the text behind it must be kept alive by ui_ or longer.
std::string_view ChangeLanguageCommand::preloaderLocale() {
    return ui_->preloaderLocale();
}

void ChangeLanguageCommand::showChangeLanguageError(const std::string& text) {
    ui_->showPrompt(text, kErrorIcon);
}

}  // namespace qx::locale
