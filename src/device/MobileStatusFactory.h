#pragma once

#include <memory>

#include "device/IMobileStatusManager.h"
#include "device/StoreLinks.h"

namespace qx {
class SystemUtil;
}
namespace qx::sdk {
class INetworkInformation;
class IUrlOpener;
}  // namespace qx::sdk

namespace qx::device {

class Application;
class KorvelExtensionProvider;
class ServerReachability;

// What the status managers are made with; each must outlive the manager.
struct MobileStatusDeps {
    const SystemUtil& system;
    sdk::INetworkInformation& network;
    sdk::IUrlOpener& urls;
    KorvelExtensionProvider& extension;
    Application& application;
    StoreSettings store;
    ServerReachability* servers = nullptr;  // probed on the desktop only
};

// The status manager of the running platform, made on the first call and the same
// object afterwards: Android, else iOS, else the desktop's.
// The lobby's rate-us prompt will open the store page through the manager this makes.
class MobileStatusFactory {
public:
    explicit MobileStatusFactory(MobileStatusDeps deps) : deps_(std::move(deps)) {}

    // Shared so that the application context can map the same object into the injector.
    std::shared_ptr<IMobileStatusManager> getManager();

private:
    MobileStatusDeps deps_;
    std::shared_ptr<IMobileStatusManager> manager_;
};

}  // namespace qx::device
