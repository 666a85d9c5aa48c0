/*
 * Picks the Facebook manager for the running platform and hands it the parts it needs. The develop
 * launch is tested first, so it gets the web dialog manager whatever the system is; any other
 * launch must be Android or iOS, or the call throws.
 */
#include "social/realms/FBFactory.h"

#include "core/errors/Error.h"
#include "core/utils/SystemUtil.h"
#include "social/realms/MobileFBManager.h"

namespace qx::social {

std::unique_ptr<IFBManager> FBFactory::getManager(const runtime::PlatformFacts& facts, Parts parts) {
    const application::SystemUtil system(facts);
    // Both branches dereference http and clock, so the caller must set them; the kit is moved only
    // for a phone.
    if (system.isDevelopLaunch()) {
        auto manager =
            std::make_unique<LocalFBManager>(parts.settings, *parts.http, std::move(parts.webViews),
                                             parts.keys, *parts.clock, std::move(parts.logger));
        manager->setScene(parts.scene);
        return manager;
    }
    if (system.isAndroid() || system.isIOs()) {
        const LocalFBManager::Settings& s = parts.settings;
        return std::make_unique<MobileFBManager>(
            MobileFBManager::Settings{s.appId, s.graphRoot, s.readPermissions}, std::move(parts.kit),
            *parts.http, *parts.clock, std::move(parts.logger));
    }
    throw Error(NEED_IMPLEMENT + facts.osName);
}

}  // namespace qx::social
