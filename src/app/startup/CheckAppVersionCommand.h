#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/RetryingRequestCommand.h"
#include "server/operations/IRequest.h"
#include "server/records/AppVersionContract.h"

namespace qx::locale {
class IDeviceService;
}
namespace qx::runtime {
class IRuntime;
}

namespace qx::app {

class ApplicationService;

// What the device is, as the version check asks it.
struct VersionDevice {
    std::int64_t versionCode = 0;
    bool android = false;
    bool ios = false;
    bool emulator = false;  // a phone emulator on the desktop counts as Android
};

enum class VersionVerdict { Passes, Outdated };

// The first model that fits the device decides; none fitting passes. A fitting
// model without a version is skipped (logged), not taken as outdated.
VersionVerdict checkAppVersion(const std::vector<server::AppVersionModel>& models,
                               const VersionDevice& device, logging::ILogger& logger);

// Start-up step 12: asks the lowest accepted versions, three attempts of 5 seconds.
class CheckAppVersionCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 3;
    static constexpr double TIME_OUT_SECONDS = 5;

    explicit CheckAppVersionCommand(inject::Injector& injector);

    void executeInternal() override;

private:
    void onVersions(const server::Result& data);

    std::shared_ptr<ApplicationService> service_;
    std::shared_ptr<locale::IDeviceService> device_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    logging::LoggerPtr logger_;
    std::shared_ptr<server::IRequest> request_;
};

}  // namespace qx::app
