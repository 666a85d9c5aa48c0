#pragma once

#include <optional>
#include <string>

#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NativeExtension.h"

namespace qx::sdk {

// What the desktop stand-in of the maker's device extension answers.
struct DesktopDeviceFacts {
    std::string androidId;                       // a stable id of this machine
    std::optional<std::string> accountIdentity;  // no device account on a desktop
    std::optional<std::string> imei;
    std::string serialNumber;
    std::int64_t apiLevel = 0;  // set by the build
    bool musicActive = false;
};

// The native side of the device extension on the desktop: answers the nine calls
// from the facts it is given; a toast and a native log line are signalled for
// whoever shows or writes them; store links go to the URL opener.
class DesktopDeviceExtension final : public INativeExtensionContext {
public:
    DesktopDeviceExtension(DesktopDeviceFacts facts, IUrlOpener& urls)
        : facts_(std::move(facts)), urls_(urls) {}

    NativeValue call(const std::string& functionName, const std::vector<NativeValue>& arguments) override;
    void dispose() override { disposed_ = true; }

    sigc::signal<void(const std::string& text, std::int64_t duration)>& toastRequested() { return toast_; }
    sigc::signal<void(const std::string& line)>& nativeLog() { return log_; }

private:
    DesktopDeviceFacts facts_;
    IUrlOpener& urls_;
    bool disposed_ = false;
    sigc::signal<void(const std::string&, std::int64_t)> toast_;
    sigc::signal<void(const std::string&)> log_;
};

}  // namespace qx::sdk
