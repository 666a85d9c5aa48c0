#include "social/accounts/DevAccountManager.h"

#include "base/ApplicationProperties.h"
#include "platform/inject/Injector.h"

namespace qx::social {

DevAccountManager::DevAccountManager(inject::Injector& injector)
    : properties_(injector.getInstance<ApplicationProperties>()) {}

std::optional<std::string> DevAccountManager::getUserName() {
    return properties_->getProperty(LOCAL_NICK_NAME);
}

std::optional<std::string> DevAccountManager::getDeviceId() {
    return properties_->getProperty(LOCAL_NICK_NAME);
}

}  // namespace qx::social
