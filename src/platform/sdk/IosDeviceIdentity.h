#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace qx::sdk {

// The iOS device's identifier facility and its system properties ("name": the device's
// name as the owner set it).
class IIosDeviceIdentity {
public:
    virtual ~IIosDeviceIdentity() = default;
    // The same from one start of the application to the next; throws when it cannot be read.
    virtual std::string uniqueDeviceUID() = 0;
    virtual std::optional<std::string> systemProperty(const std::string& name) = 0;
};

// Set values, for tests; an unset identifier throws as the facility does.
class ScriptedIosDeviceIdentity final : public IIosDeviceIdentity {
public:
    std::string uniqueDeviceUID() override {
        if (!deviceUID) {
            throw std::runtime_error("device identifier unavailable");
        }
        return *deviceUID;
    }
    std::optional<std::string> systemProperty(const std::string& name) override {
        const auto it = properties.find(name);
        return it == properties.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    std::optional<std::string> deviceUID;
    std::map<std::string, std::string> properties;
};

}  // namespace qx::sdk
