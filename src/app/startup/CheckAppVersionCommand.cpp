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
        const bool fits =
            (net == "android" && (device.android || device.emulator)) || (net == "ios" && device.ios);
        if (!fits) {
            continue;
        }
        if (std::isnan(model.version)) {
            logger.warn("version model without a version skipped: {0}", model.mobileNet);
            continue;
        }
        return static_cast<double>(device.versionCode) >= model.version ? VersionVerdict::Passes
                                                                        : VersionVerdict::Outdated;
    }
    return VersionVerdict::Passes;
}

// The request holds its responder; the relay lets the command go first without a dangling answer.
struct CheckAppVersionCommand::Relay final : server::IResponder {
    CheckAppVersionCommand* owner = nullptr;
    void resultHandler(const server::Result& data) override {
        if (owner) {
            owner->resultHandler(data);
        }
    }
    void errorHandler(const server::OperationError& error) override {
        if (owner) {
            owner->errorHandler(error);
        }
    }
    void timeOutHandler() override {
        if (owner) {
            owner->timeOutHandler();
        }
    }
};

CheckAppVersionCommand::CheckAppVersionCommand(inject::Injector& injector)
    : service_(injector.getInstance<ApplicationService>()),
      device_(injector.getInstance<locale::IDeviceService>()),
      runtime_(injector.getInstance<runtime::IRuntime>()),
      logger_(injector.getInstance<logging::ILogger>()),
      relay_(std::make_shared<Relay>()) {
    relay_->owner = this;
    setLimit(ATTEMPTS);
}

CheckAppVersionCommand::~CheckAppVersionCommand() {
    relay_->owner = nullptr;
}

void CheckAppVersionCommand::executeInternal() {
    request_ = service_->getMobileVersion(relay_, TIME_OUT_SECONDS);
}

void CheckAppVersionCommand::resultHandler(const server::Result& data) {
    const auto* contract = data.get<server::AppVersionContract>();
    if (!contract || !contract->models) {
        logger_->error("result with invalid contract: {0}", data.toString());
        dispatchFail(std::make_exception_ptr(ServerError(ServerError::SERVER_CONNECT)));
        return;
    }
    VersionDevice device{device_->getVersionCode(), device_->isAndroid(), device_->isIOs(),
                         runtime_->platform().emulator};
    logger_->debug("result, current version: {0}, contract: {1}, ", device.versionCode, data.toString());
    if (checkAppVersion(*contract->models, device, *logger_) == VersionVerdict::Outdated) {
        dispatchComplete(false, {}, std::make_exception_ptr(ServerError(ServerError::VERSION_OUTDATED)));
        return;
    }
    dispatchComplete(true);
}

void CheckAppVersionCommand::errorHandler(const server::OperationError& error) {
    logger_->error("error: {0}", error.toString());
    auto failure = std::make_exception_ptr(ServerError(ServerError::SERVER_CONNECT));
    if (error.isConnectionError()) {
        dispatchComplete(false, {}, failure);
        return;
    }
    dispatchFail(failure);
}

void CheckAppVersionCommand::timeOutHandler() {
    logger_->error("time out");
    dispatchFail(std::make_exception_ptr(ServerError(ServerError::SERVER_CONNECT)));
}

}  // namespace qx::app
