/*
 * Chooses one of three status managers by platform. All get the network, application and store
 * settings; Android adds the extension, the other two the URL opener, and the desktop also the
 * server probe.
 */
#include "device/MobileStatusFactory.h"

#include "core/utils/SystemUtil.h"
#include "device/MobileStatusManagers.h"

namespace qx::device {

std::shared_ptr<IMobileStatusManager> MobileStatusFactory::getManager() {
    if (!manager_) {
        if (deps_.system.isAndroid()) {
            manager_ = std::make_shared<AndroidMobileStatusManager>(deps_.network, deps_.extension,
                                                                    deps_.application, deps_.store, true);
        } else if (deps_.system.isIOS()) {
            manager_ = std::make_shared<IosMobileStatusManager>(deps_.network, deps_.urls, deps_.application,
                                                                deps_.store);
        } else {
            // Creating this manager already starts a server probe when deps_.servers is set.
            manager_ = std::make_shared<DevMobileStatusManager>(deps_.network, deps_.urls, deps_.application,
                                                                deps_.store, deps_.servers);
        }
    }
    return manager_;
}

}  // namespace qx::device
