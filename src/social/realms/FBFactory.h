#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/runtime/IRuntime.h"
#include "social/realms/INetworkManager.h"
#include "social/realms/LocalFBManager.h"

namespace qx::sdk {
class IFacebookKit;
}

namespace qx::social {

// Chooses Facebook's manager by the platform: the device's Facebook kit on the
// phones, the web sign-in dialog on the desktop build.
class FBFactory {
public:
    static constexpr const char* NEED_IMPLEMENT = "Need implement for this platform: ";

    struct Parts {
        LocalFBManager::Settings settings;  // the phones use the id, the root and the permissions
        net::IHttpClient* http = nullptr;
        CurrentDateTimeUtil* clock = nullptr;
        logging::LoggerPtr logger;
        std::shared_ptr<sdk::IFacebookKit> kit;  // the phones'
        // The desktop's dialog.
        sdk::WebViewFactory webViews;
        PriorityKeyDownEventDispatcher* keys = nullptr;
        WebSignInManager::Scene scene;
    };

    // Throws for a platform that is neither the desktop build nor a phone.
    static std::unique_ptr<IFBManager> getManager(const runtime::PlatformFacts& facts, Parts parts);
};

}  // namespace qx::social
