#pragma once

namespace qx::device {

// The states of a device permission, as the runtime reports them.
struct PermissionStatus {
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* GRANTED = "granted";
    static constexpr const char* DENIED = "denied";
};

}  // namespace qx::device
