/*
 * Supplies what the log export and the change of language need from the rest of the application.
 * mapCoreServices builds the log export with functions that go back to the injector at each
 * export, and binds the two language adapters; mapCoreCommands ties the two triggering events to
 * their commands. Sources that may be absent, such as the signed-in user, the session or the
 * native extension, are looked up without insisting, so an export also works before sign-in and on
 * the desktop.
 */
#include "app/wiring/CoreWiring.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/startup/BootstrapSteps.h"
#include "base/ApplicationEvent.h"
#include "base/TransitionEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ChangeLanguageCommand.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILanguageChangeUi.h"
#include "core/locale/ILanguageSetting.h"
#include "core/locale/LocaleFormatters.h"
#include "core/logging/DesktopFileSystemPermission.h"
#include "core/logging/LocaleLogManager.h"
#include "core/logging/LogExport.h"
#include "core/logging/SaveLogToFileCommand.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/Environment.h"
#include "device/Application.h"
#include "device/KorvelExtension.h"
#include "device/SettingName.h"
#include "device/SettingsManager.h"
#include "platform/inject/CommandMap.h"
#include "platform/runtime/IRuntime.h"
#include "server/session/ServerAuthModel.h"
#include "table/model/events/TableEvents.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {

namespace {

// The native toasts' duration code of the log export.
constexpr std::int64_t kToastDuration = 1;

// The header's facts at the moment of the export: who is signed in, the server session,
// the build and, on Android, the system's API level.
logging::LogExportFacts exportFacts(inject::Injector& injector) {
    // Each field is filled when its source is found and otherwise keeps its default, so a missing
    // user or session leaves a gap in the header without stopping the export.
    logging::LogExportFacts facts;
    // A user model with an empty nickname counts as no name, and userName then keeps its default.
    if (const auto user = injector.tryGetInstance<UserApplicationModel>();
        user && !user->nickName().empty()) {
        facts.userName = user->nickName();
    }
    if (const auto session = injector.tryGetInstance<server::ServerAuthModel>()) {
        facts.sessionId = session->sessionId();
        facts.globalUserId = session->globalUserId();
    }
    facts.releaseStage = std::string(releaseStage());
    const auto device = injector.getInstance<locale::IDeviceService>();
    facts.versionCode = device->getVersionCode();
    // Made for this one export from the build's own descriptor and package prefix; it yields the
    // version number and the application id.
    device::Application application(device::Application::buildDescriptor(),
                                    device::Application::buildPackagePrefix());
    facts.versionNumber = application.versionNumber();
    facts.applicationId = application.applicationID();
    // The extension alone does not decide: the platform must also be Android, because SDK_INT is
    // Android's API level. The runtime is asked only once an extension was found.
    const auto extension = injector.tryGetInstance<device::KorvelExtensionProvider>();
    if (extension &&
        injector.getInstance<runtime::IRuntime>()->platform().platform == runtime::Platform::Android) {
        // Written as text: level 33 becomes "33". On other platforms the field keeps its default.
        facts.versionSdk = std::to_string(extension->VERSION().SDK_INT());
    }
    return facts;
}

// The export's toasts: the maker's native extension where the platform has it, else the
// prompt layer (the desktop).
void showToast(inject::Injector& injector, const std::string& text) {
    // The choice goes by whether the extension is mapped, not by the platform. With neither the
    // extension nor a prompt manager the text is dropped silently.
    if (const auto extension = injector.tryGetInstance<device::KorvelExtensionProvider>()) {
        extension->getInstance().showToast(text, kToastDuration);
    } else if (const auto prompts = injector.tryGetInstance<theme::IPromptManager>()) {
        prompts->showPrompt(text);
    }
}

// The client clock, or the wall clock before its first tick.
std::int64_t clientNow(inject::Injector& injector) {
    // The client clock answers NaN until it has a time, which is why the result is tested before
    // use.
    const double now = injector.getInstance<CurrentDateTimeUtil>()->getClientUTCDateTime();
    // The test must come before the cast, since converting NaN to an integer is undefined in C++.
    // The cast cuts the fraction off: 1500.9 becomes 1500.
    return std::isnan(now) ? injector.getInstance<runtime::IRuntime>()->wallClockMilliseconds()
                           : static_cast<std::int64_t>(now);
}

class LanguageSetting final : public locale::ILanguageSetting {
public:
    explicit LanguageSetting(inject::Injector& injector)
        : settings_(injector.getInstance<device::SettingsManager>()) {}
    void storeLanguage(const std::string& code) override {
        settings_->setSetting(device::SettingName::LANGUAGE, code);
    }

private:
    std::shared_ptr<device::SettingsManager> settings_;
};

// Spreads the visible side of a language change over the dispatcher, the popups and the prompts.
// It does not record how far the change has come, so the caller keeps the order: a transition
// shown stays up until hideTransition is called.
class LanguageChangeUi final : public locale::ILanguageChangeUi {
public:
    // The prompt manager is required here, unlike in showToast, which can do without it.
    explicit LanguageChangeUi(inject::Injector& injector)
        : dispatcher_(injector.getInstance<IQXEventDispatcher>()),
          popups_(injector.getInstance<theme::PopupManager>()),
          prompts_(injector.getInstance<theme::IPromptManager>()) {}

    void showTransition() override {
        // The event lives on the stack for the length of the dispatch, so a listener must not keep
        // a pointer to it.
        TransitionEvent event(TransitionEvent::SHOW_TRANSITION);
        dispatcher_->dispatchEvent(event);
    }
    void hideTransition() override {
        TransitionEvent event(TransitionEvent::HIDE_TRANSITION);
        dispatcher_->dispatchEvent(event);
    }
    void dropAllPopups() override {
        // Both steps are needed: closing deals with the popups that are open, and clearing the
        // pool drops those kept for reuse, which could otherwise come back with texts of the old
        // language.
        popups_->closeAll(true);
        popups_->clearPool();
    }
    std::string_view preloaderLocale() const override { return preloaderLocaleText(); }
    void showPrompt(const std::string& text, const std::string& iconKind) override {
        prompts_->showPrompt(text, iconKind);
    }
    void announceLanguageChanged() override {
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::ON_LANGUAGE_CHANGED);
    }

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<theme::IPromptManager> prompts_;
};

}  // namespace

// The log export is built during this call, so the runtime and the log manager must be mapped
// already. Its three functions hold the injector by reference, which must therefore outlive the
// export, while what they look up may be mapped later.
void mapCoreServices(inject::Injector& injector) {
    injector.map<logging::IFileSystemPermission>().toSingleton<logging::DesktopFileSystemPermission>();
    // The facts and the toasts are asked of the run's injector at each export.
    injector.map<logging::LogExport>().toValue(std::make_shared<logging::LogExport>(
        *injector.getInstance<runtime::IRuntime>(), *injector.getInstance<logging::LocaleLogManager>(),
        *locale::LocaleFormatters::shared().dates, [&injector] { return clientNow(injector); },
        [&injector] { return exportFacts(injector); },
        [&injector](const std::string& text) { showToast(injector, text); }));
    // The formatters that follow the current language, for the features that write with them.
    injector.map<locale::LocaleFormatters>().toValue(
        std::make_shared<locale::LocaleFormatters>(locale::LocaleFormatters::shared()));
    injector.map<locale::ILanguageSetting>().toSingleton<LanguageSetting>();
    injector.map<locale::ILanguageChangeUi>().toSingleton<LanguageChangeUi>();
}

// May run before mapCoreServices, as it does in the configurations; the services have to be there
// once one of the two events is dispatched.
void mapCoreCommands(inject::CommandMap& commands) {
    commands.map<table::GameEvent>(std::string(table::GameEvent::SAVE_LOG_FILE))
        .toCommand<logging::SaveLogToFileCommand>();
    commands.map<ApplicationEvent>(ApplicationEvent::CHANGE_LANGUAGE)
        .toCommand<locale::ChangeLanguageCommand>();
}

}  // namespace qx::app
