#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/InjectFwd.h"
#include "social/accounts/IAccountManager.h"

namespace qx::sdk {
class IIosDeviceIdentity;
}

namespace qx::social {

// iOS: the device's identifier as it is, and the device's name without its "iPhone".
// Without the platform's facility (mapped as sdk::IIosDeviceIdentity) it cannot be made.
class IosAccountManager final : public IAccountManager {
public:
    static constexpr const char* NO_FACILITY = "System properties are not supported on this device";
    static constexpr const char* IPHONE = "iPhone";

    explicit IosAccountManager(inject::Injector& injector);

    std::optional<std::string> getUserName() override;
    // None when the identifier cannot be read (logged).
    std::optional<std::string> getDeviceId() override;

private:
    logging::LoggerPtr logger_;
    std::shared_ptr<sdk::IIosDeviceIdentity> identity_;
};

}  // namespace qx::social
