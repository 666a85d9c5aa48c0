#pragma once

#include <memory>
#include <string>

#include "app/startup/InitApplicationErrorData.h"
#include "base/ApplicationProperties.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// Step 1: shows the preloader with its progress bar.
class BootstrapInitPreloaderCommand final : public inject::AsyncCommand {
public:
    explicit BootstrapInitPreloaderCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
};

// The preloader text file packed into the application (XML, one child per language).
std::string_view preloaderLocaleText();

// Step 2: adds the preloader texts of the current language to the keyed texts, so
// the error messages work before the main locale file is loaded. Never fails.
class BootstrapLoadPreloaderLocaleCommand final : public inject::AsyncCommand {
public:
    // The file's text is taken under the name "preloaderLocale" when mapped, else the packed one.
    explicit BootstrapLoadPreloaderLocaleCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<locale::IDeviceService> device_;
    std::shared_ptr<std::string> text_;
    logging::LoggerPtr logger_;
};

// Step 3: parses the packed properties of the environment, then this run's overrides.
class BootstrapLoadConfigCommand final : public inject::AsyncCommand {
public:
    explicit BootstrapLoadConfigCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ApplicationProperties> properties_;
    std::shared_ptr<PropertiesSource> source_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::app
