#include "social/realms/VKFactory.h"

#include "core/utils/SystemUtil.h"
#include "social/realms/MobileVKManager.h"

namespace qx::social {

std::unique_ptr<IVKManager> VKFactory::getManager(const runtime::PlatformFacts& facts, Parts parts) {
    // This build's development desktop is the emulator that signs in in the web dialog.
    if (application::SystemUtil(facts).isDevelopLaunch()) {
        auto manager =
            std::make_unique<LocalVKManager>(parts.settings, *parts.http, std::move(parts.webViews),
                                             parts.keys, *parts.clock, std::move(parts.logger));
        manager->setScene(parts.scene);
        return manager;
    }
    const LocalVKManager::Settings& s = parts.settings;
    return std::make_unique<MobileVKManager>(
        MobileVKManager::Settings{s.appId, s.apiVersion, s.requestURI, s.scope}, std::move(parts.kit),
        *parts.http, *parts.clock, std::move(parts.logger));
}

}  // namespace qx::social
