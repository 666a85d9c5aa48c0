#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/runtime/IRuntime.h"
#include "social/realms/INetworkManager.h"
#include "social/realms/LocalVKManager.h"

namespace qx::sdk {
class IVKSignInKit;
}

namespace qx::social {

// Chooses VK's manager by the platform: the device's VK kit on the phones, the web
// sign-in dialog on the desktop build.
class VKFactory {
public:
    struct Parts {
        LocalVKManager::Settings settings;  // the phones use all but the dialog's host and stage
        net::IHttpClient* http = nullptr;
        CurrentDateTimeUtil* clock = nullptr;
        logging::LoggerPtr logger;
        std::shared_ptr<sdk::IVKSignInKit> kit;  // the phones'
        // The desktop's dialog.
        sdk::WebViewFactory webViews;
        PriorityKeyDownEventDispatcher* keys = nullptr;
        WebSignInManager::Scene scene;
    };

    static std::unique_ptr<IVKManager> getManager(const runtime::PlatformFacts& facts, Parts parts);
};

}  // namespace qx::social
