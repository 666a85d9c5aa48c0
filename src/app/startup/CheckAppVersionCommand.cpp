/*
 * Asks the server for the accepted application versions and ends the step by comparing them with
 * the device's version code. executeInternal sends one request whose responder passes a reply to
 * onVersions and logs an error or a time out. onVersions reads the device, lets checkAppVersion
 * give the verdict and completes with success or with VERSION_OUTDATED. A reply without models
 * fails through dispatchFail with SERVER_CONNECT instead.
 */
#include "app/startup/CheckAppVersionCommand.h"

#include <cmath>

#include "app/startup/ApplicationService.h"
#include "base/StartupErrors.h"
#include "core/locale/IDeviceService.h"
#include "core/utils/StringUtil.h"
#include "platform/runtime/IRuntime.h"
#include "server/OperationError.h"

namespace qx::app {

namespace {

// Folds the ASCII letters alone, so the result does not hang on the C locale as std::tower's
// would: "Android" becomes "android", and other bytes pass unchanged.
std::string lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

VersionVerdict checkAppVersion(const std::vector<server::AppVersionModel>& models,
                               const VersionDevice& device, logging::ILogger& logger) {
    for (const auto& model : models) {
        const std::string net = lower(model.mobileNet);
        // An emulator fits an "android" entry even with device.android false. Any other net name,
        // the empty one included, fits no device.
        const bool fits =
            (net == "android" && (device.android || device.emulator)) || (net == "ios" && device.ios);
        if (!fits) {
            continue;
        }
        // NaN compares false with every number, so without this test the >= below would turn a
        // missing version into Outdated.
        if (std::isnan(model.version)) {
            logger.warn("version model without a version skipped: {0}", model.mobileNet);
            continue;
        }
        // An equal version passes: code 120 against 120 gives Passes, 119 gives Outdated.
        return static_cast<double>(device.versionCode) >= model.version ? VersionVerdict::Passes
                                                                        : VersionVerdict::Outdated;
    }
    return VersionVerdict::Passes;
}

CheckAppVersionCommand::CheckAppVersionCommand(inject::Injector& injector)
    : service_(injector.getInstance<ApplicationService>()),
      device_(injector.getInstance<locale::IDeviceService>()),
      runtime_(injector.getInstance<runtime::IRuntime>()),
      logger_(injector.getInstance<logging::ILogger>()) {
    setLimit(ATTEMPTS);
}

void CheckAppVersionCommand::executeInternal() {
    // The request holds its responder, whose answers reach the command only while it runs.
    request_ = service_->getMobileVersion(
        retryingResponder(
            [this](const server::Result& data) { onVersions(data); },
            [this](const server::OperationError& error) { logger_->error("error: {0}", error.toString()); },
            [this] { logger_->error("time out"); },
            {.error = std::make_exception_ptr(ServerError(ServerError::SERVER_CONNECT))}),
        TIME_OUT_SECONDS);
}

void CheckAppVersionCommand::onVersions(const server::Result& data) {
    const auto* contract = data.get<server::AppVersionContract>();
    if (!contract || !contract->models) {
        logger_->error("result with invalid contract: {0}", data.toString());
        dispatchFail(std::make_exception_ptr(ServerError(ServerError::SERVER_CONNECT)));
        return;
    }
    VersionDevice device{device_->getVersionCode(), device_->isAndroid(), device_->isIOs(),
                         runtime_->platform().emulator};
    logger_->debug("result, current version: {0}, contract: {1}, ", device.versionCode, data.toString());
    // Outdated is an answer, not a failed attempt, so it ends the command through
    // dispatchComplete. Its id later selects CheckAppVersionErrorCommandHook.
    if (checkAppVersion(*contract->models, device, *logger_) == VersionVerdict::Outdated) {
        dispatchComplete(false, {}, std::make_exception_ptr(ServerError(ServerError::VERSION_OUTDATED)));
        return;
    }
    dispatchComplete(true);
}

}  // namespace qx::app
