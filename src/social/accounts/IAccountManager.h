#pragma once

#include <optional>
#include <string>

namespace qx::social {

// The device's identity for the guest and the local test realm.
class IAccountManager {
public:
    virtual ~IAccountManager() = default;
    virtual std::optional<std::string> getUserName() = 0;
    // The same from one start to the next; none when the device gives none.
    virtual std::optional<std::string> getDeviceId() = 0;
};

}  // namespace qx::social
