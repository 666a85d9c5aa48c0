/*
 * Runs the first start-up steps: announce the preloader, add its texts, parse the properties. Each
 * does its work within execute and then reports success, which lets the next step begin.
 */
#include "app/startup/BootstrapSteps.h"

#include "base/ApplicationEvent.h"
#include "core/locale/LanguageChange.h"

namespace qx::app {

BootstrapInitPreloaderCommand::BootstrapInitPreloaderCommand(inject::Injector& injector)
    : dispatcher_(injector.getInstance<IQXEventDispatcher>()) {}

void BootstrapInitPreloaderCommand::execute() {
    dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_PRELOADER);
    dispatchComplete(true);
}

BootstrapLoadPreloaderLocaleCommand::BootstrapLoadPreloaderLocaleCommand(inject::Injector& injector)
    : locale_(injector.getInstance<locale::ILocaleUtil>()),
      device_(injector.getInstance<locale::IDeviceService>()),
      text_(injector.tryGetInstance<std::string>("preloaderLocale")),
      logger_(injector.getInstance<logging::ILogger>()) {}

void BootstrapLoadPreloaderLocaleCommand::execute() {
    const std::string code = device_->currentLocaleCode();
    try {
        // A mapped text replaces the packed one even when it is empty, because only the pointer is
        // tested.
        locale::addPreloaderTexts(*locale_, text_ ? std::string_view(*text_) : preloaderLocaleText(), code);
    } catch (const std::exception& error) {
        // A text that fails to parse is logged and the step still completes, so a bad locale file
        // does not stop the start-up.
        logger_->error("preloader text is not valid, locale: {0}, error: {1}", code,
                       std::string(error.what()));
    }
    dispatchComplete(true);
}

BootstrapLoadConfigCommand::BootstrapLoadConfigCommand(inject::Injector& injector)
    : properties_(injector.getInstance<ApplicationProperties>()),
      source_(injector.getInstance<PropertiesSource>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

void BootstrapLoadConfigCommand::execute() {
    properties_->prepareConfigs(source_->embedded);
    // Overrides are parsed after the embedded properties, and that order must stay; an empty
    // override text skips the second pass.
    if (!source_->overrides.empty()) {
        properties_->prepareConfigs(source_->overrides);
    }
    dispatchComplete(true);
}

}  // namespace qx::app
