#pragma once

#include <memory>
#include <optional>
#include <string>

#include "social/accounts/IAccountManager.h"

namespace qx {
class ApplicationProperties;
namespace inject {
class Injector;
}
}  // namespace qx

namespace qx::social {

// The desktop build: both values are the property "localNickName"; a missing key
// raises the properties' not-found error.
class DevAccountManager final : public IAccountManager {
public:
    static constexpr const char* LOCAL_NICK_NAME = "localNickName";

    explicit DevAccountManager(inject::Injector& injector);

    std::optional<std::string> getUserName() override;
    std::optional<std::string> getDeviceId() override;

private:
    std::shared_ptr<ApplicationProperties> properties_;
};

}  // namespace qx::social
