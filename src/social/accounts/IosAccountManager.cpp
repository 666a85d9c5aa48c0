#include "social/accounts/IosAccountManager.h"

#include <exception>
#include <stdexcept>

#include "platform/inject/Injector.h"
#include "platform/sdk/IosDeviceIdentity.h"

namespace qx::social {

IosAccountManager::IosAccountManager(inject::Injector& injector)
    : logger_(injector.getInstance<logging::ILogger>()),
      identity_(injector.tryGetInstance<sdk::IIosDeviceIdentity>()) {
    if (!identity_) {
        throw std::runtime_error(NO_FACILITY);
    }
}

std::optional<std::string> IosAccountManager::getUserName() {
    std::optional<std::string> name = identity_->systemProperty("name");
    if (name) {
        if (const auto at = name->find(IPHONE); at != std::string::npos) {
            name->erase(at, std::string(IPHONE).size());
        }
    }
    return name;
}

std::optional<std::string> IosAccountManager::getDeviceId() {
    try {
        return identity_->uniqueDeviceUID();
    } catch (const std::exception& error) {
        logger_->error("getUniqueDeviceUID, error: {0}", std::string(error.what()));
        return std::nullopt;
    }
}

}  // namespace qx::social
