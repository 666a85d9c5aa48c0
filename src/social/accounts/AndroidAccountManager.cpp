#include "social/accounts/AndroidAccountManager.h"

#include "device/KorvelExtension.h"
#include "platform/inject/Injector.h"
#include "social/network/Md5.h"

namespace qx::social {

AndroidAccountManager::AndroidAccountManager(inject::Injector& injector)
    : logger_(injector.getInstance<logging::ILogger>()),
      extension_(injector.getInstance<device::KorvelExtensionProvider>()) {}

std::optional<std::string> AndroidAccountManager::getUserName() {
    const std::optional<std::string> identity = extension_->getInstance().getAccountIdentity();
    if (!identity) {
        return std::nullopt;
    }
    return identity->substr(0, identity->find('@'));
}

std::optional<std::string> AndroidAccountManager::getDeviceId() {
    std::optional<std::string> source;
    if (extension_->VERSION().SDK_INT() < NO_IMEI_API_LEVEL) {
        source = extension_->getInstance().getDeviceImei();
    }
    if (!source) {
        source = extension_->getInstance().getAndroidID();
    }
    if (!source) {
        logger_->warn("No IMEI and no Android id: no device id");
        return std::nullopt;
    }
    return md5Hex(*source);
}

}  // namespace qx::social
