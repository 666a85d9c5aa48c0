/*
 * Turns a realm name into a newly made social adapter that the caller owns. The guest and local
 * adapters are built by the injector alone, while the VK one is put together in makeVK() from
 * properties, a web view source and a sign-in manager. A realm without an adapter ends in a
 * SocialDataError whose prefix tells a known realm from an unknown one.
 */
#include "social/SocialImplFactory.h"

#include "app/base/ApplicationProperties.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/SystemUtil.h"
#include "platform/inject/Injector.h"
#include "platform/net/IHttpClient.h"
#include "platform/runtime/IRuntime.h"
#include "platform/sdk/HttpWebView.h"
#include "social/LocalVKManager.h"
#include "social/SocialBase.h"
#include "social/SocialGuestMobile.h"
#include "social/SocialLocal.h"
#include "social/SocialModel.h"
#include "social/SocialVKMobile.h"

namespace qx::social {

namespace {

constexpr const char* kVkOAuthHost = "https://oauth.vk.com";
constexpr const char* kVkApiHost = "https://api.vk.com";

// A host the test properties may point at a loopback fake.
std::string hostOf(const ApplicationProperties& properties, const char* key, const char* fallback) {
    // A property that is present wins even if its value is blank; the fallback serves only a
    // missing one.
    return properties.hasProperty(key) ? properties.getProperty(key) : std::string(fallback);
}

}  // namespace

std::unique_ptr<ISocial> SocialImplFactory::makeVK() {
    const auto runtime = injector_.getInstance<runtime::IRuntime>();
    // Checked before the VK properties are read, so another kind of launch gets the realm error
    // and not one about its settings.
    if (!application::SystemUtil(runtime->platform()).isDevelopLaunch()) {
        throw SocialDataError(std::string(REALM_NOT_AVAILABLE) + SocialModel::VK_MOBILE);
    }
    const auto properties = injector_.getInstance<ApplicationProperties>();
    const auto http = injector_.getInstance<net::IHttpClient>();
    sdk::WebViewFactory webViews;
    if (const auto mapped = injector_.tryGetInstance<sdk::WebViewFactory>()) {
        webViews = *mapped;
    } else {
        // The lambda holds its own copy of the http pointer, because the view is given only the
        // dereferenced client and does not keep it alive through this call.
        webViews = [http]() -> std::unique_ptr<sdk::IWebView> {
            return std::make_unique<sdk::HttpWebView>(*http);
        };
    }
    LocalVKManager::Settings settings;
    // stoi() throws for an id that does not begin with a number or does not fit an int.
    settings.appId = std::stoi(properties->getProperty("vk.appid"));
    settings.apiVersion = properties->getProperty("vk.version");
    settings.scope = properties->getProperty("vk.scope");
    settings.oauthHost = hostOf(*properties, "vk.oauthHost", kVkOAuthHost);
    settings.requestURI = hostOf(*properties, "vk.apiHost", kVkApiHost) + "/method/";
    settings.stage = {static_cast<double>(runtime->platform().screenWidth),
                      static_cast<double>(runtime->platform().screenHeight)};
    // The dispatcher is optional: without a mapping get() yields null, which the manager checks
    // for. The manager keeps a plain pointer to it and plain references to the client and the
    // clock, so these have to outlive the adapter.
    const auto keys = injector_.tryGetInstance<PriorityKeyDownEventDispatcher>();
    auto manager = std::make_unique<LocalVKManager>(settings, *http, std::move(webViews), keys.get(),
                                                    *injector_.getInstance<CurrentDateTimeUtil>(),
                                                    injector_.getInstance<logging::ILogger>());
    return std::make_unique<SocialVKMobile>(injector_, std::move(manager));
}

std::unique_ptr<ISocial> SocialImplFactory::getSocialInstanceByRealm(const std::string& realm) {
    if (realm == SocialVKMobile::REALM) {
        return makeVK();
    }
    if (realm == SocialGuestMobile::REALM) {
        return injector_.instantiate<SocialGuestMobile>();
    }
    if (realm == SocialLocal::REALM) {
        return injector_.instantiate<SocialLocal>();
    }
    // Known realms with no adapter here, kept apart from the final throw so that the message does
    // not call them invalid.
    if (realm == SocialModel::OK_MOBILE || realm == SocialModel::FB_MOBILE ||
        realm == SocialModel::GOOGLE_PLAY) {
        throw SocialDataError(REALM_NOT_AVAILABLE + realm);
    }
    throw SocialDataError(REALM_NOT_VALID + realm);
}

}  // namespace qx::social
