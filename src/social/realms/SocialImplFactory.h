#pragma once

#include <memory>
#include <string>

#include "platform/inject/InjectFwd.h"
#include "platform/sdk/IWebView.h"
#include "social/network/OAuthConnector.h"
#include "social/realms/ISocial.h"

namespace qx {
class ApplicationProperties;
class PriorityKeyDownEventDispatcher;
}  // namespace qx
namespace qx::net {
class IHttpClient;
}
namespace qx::runtime {
class IRuntime;
}
namespace qx::scene {
class Stage;
}

namespace qx::social {

// Makes the adapter of a realm, with its injections given. The social service takes
// a mapped factory when there is one (a new one per adapter), else makes this one.
class SocialImplFactory {
public:
    static constexpr const char* REALM_NOT_VALID = "Social realm is not valid: ";
    static constexpr const char* REALM_NOT_AVAILABLE = "Social realm is not available on this build: ";

    explicit SocialImplFactory(inject::Injector& injector) : injector_(injector) {}
    virtual ~SocialImplFactory() = default;

    // Throws for a realm without an adapter; the message ends with the realm.
    virtual std::unique_ptr<ISocial> getSocialInstanceByRealm(const std::string& realm);

protected:
    inject::Injector& injector() const { return injector_; }

private:
    // VK: the device's kit on the phones, the web dialog on the desktop build; the hosts
    // may be set by "vk.oauthHost" and "vk.apiHost".
    std::unique_ptr<ISocial> makeVK();
    // Facebook: the same; "fb.webHost" and "fb.graphHost" may set its hosts.
    std::unique_ptr<ISocial> makeFB();

    // Odnoklassniki: the web dialog everywhere but Android; "ok.webHost" and "ok.apiHost" may set its hosts.
    std::unique_ptr<ISocial> makeOK();
    // Google on the phones, through the mapped kit (a stand-in where none is).
    std::unique_ptr<ISocial> makeGoogle();

    // What the web dialogs take (and the phones' managers of it).
    struct Desktop {
        std::shared_ptr<runtime::IRuntime> runtime;
        std::shared_ptr<ApplicationProperties> properties;
        std::shared_ptr<net::IHttpClient> http;
        sdk::WebViewFactory webViews;
        OAuthConnector::NativeStage stage;
        std::shared_ptr<PriorityKeyDownEventDispatcher> keys;
        std::shared_ptr<scene::Stage> sceneStage;  // none in tests without a scene
    };
    Desktop desktopParts();
    template <class Parts>
    void fillParts(Parts& parts, Desktop& desktop);
    // The mapped kit; where none is mapped, the desktop's inert one.
    template <class Kit, class DesktopKit>
    std::shared_ptr<Kit> kitOf(const char* name, const Desktop& desktop);

    inject::Injector& injector_;
};

}  // namespace qx::social
