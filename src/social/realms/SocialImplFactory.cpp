/*
 * Chooses the adapter for a realm name and assembles what it needs from the injector and the
 * application properties. Guest and local adapters are instantiated directly by the injector,
 * while the others first get a manager suited to the platform. Facebook, VK and the web-dialog
 * form of OK collect their shared services in a Desktop value, whose web view factory is moved out
 * once. Required services are fetched with getInstance; optional ones with tryGetInstance,
 * followed by a fallback or a null pointer.
 */
#include "social/realms/SocialImplFactory.h"

#include "base/ApplicationProperties.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/SystemUtil.h"
#include "platform/inject/Injector.h"
#include "platform/net/IHttpClient.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/FacebookKit.h"
#include "platform/sdk/HttpWebView.h"
#include "platform/sdk/VKSignInKit.h"
#include "social/accounts/GoogleIdentityManager.h"
#include "social/accounts/GoogleSignInKitStandIn.h"
#include "social/accounts/OdnoklassnikiManager.h"
#include "social/panel/IStageOrientation.h"
#include "social/realms/FBFactory.h"
#include "social/realms/LocalFBManager.h"
#include "social/realms/LocalOKManager.h"
#include "social/realms/LocalVKManager.h"
#include "social/realms/MobileOKManager.h"
#include "social/realms/SocialBase.h"
#include "social/realms/SocialFBMobile.h"
#include "social/realms/SocialGoogleMobile.h"
#include "social/realms/SocialGuestMobile.h"
#include "social/realms/SocialLocal.h"
#include "social/realms/SocialOKMobile.h"
#include "social/realms/SocialVKMobile.h"
#include "social/realms/VKFactory.h"

namespace qx::social {

namespace {

constexpr const char* kVkOAuthHost = "https://oauth.vk.com";
constexpr const char* kVkApiHost = "https://api.vk.com";
constexpr const char* kFbWebHost = "https://www.facebook.com";
constexpr const char* kFbGraphHost = "https://graph.facebook.com";
constexpr const char* kOkWebHost = "https://ok.ru";
constexpr const char* kOkApiHost = "https://api.ok.ru";
constexpr const char* kOkRestPath = "/fb.do";
constexpr const char* kGoogleScopeHost = "https://www.googleapis.com";

// A host the test properties may point at a loopback fake.
std::string hostOf(const ApplicationProperties& properties, const char* key, const char* fallback) {
    // Callers append paths directly to the result, such as "/fb.do" or "/method/", so an override
    // that ended in a slash would produce a double one.
    return properties.hasProperty(key) ? properties.getProperty(key) : std::string(fallback);
}

}  // namespace

SocialImplFactory::Desktop SocialImplFactory::desktopParts() {
    Desktop desktop;
    desktop.runtime = injector_.getInstance<runtime::IRuntime>();
    desktop.properties = injector_.getInstance<ApplicationProperties>();
    desktop.http = injector_.getInstance<net::IHttpClient>();
    // A mapped web view factory takes precedence, which lets a build or a test supply its own
    // views.
    if (const auto mapped = injector_.tryGetInstance<sdk::WebViewFactory>()) {
        desktop.webViews = *mapped;
    } else {
        // The lambda holds its own shared pointer to the HTTP client, so the client lives as long
        // as the factory function, even after the Desktop value is gone.
        desktop.webViews = [http = desktop.http]() -> std::unique_ptr<sdk::IWebView> {
            return std::make_unique<sdk::HttpWebView>(*http);
        };
    }
    desktop.stage = {static_cast<double>(desktop.runtime->platform().screenWidth),
                     static_cast<double>(desktop.runtime->platform().screenHeight)};
    // Both of these may be null, and their users receive them as raw pointers that can be null as
    // well.
    desktop.keys = injector_.tryGetInstance<PriorityKeyDownEventDispatcher>();
    desktop.sceneStage = injector_.tryGetInstance<scene::Stage>();
    return desktop;
}

// Moves the web view factory out of desktop, so it can be called only once for each Desktop value.
// The HTTP client, clock, keys and scene are passed as raw pointers without ownership; the objects
// behind them have to outlive the manager built from the parts.
template <class Parts>
void SocialImplFactory::fillParts(Parts& parts, Desktop& desktop) {
    parts.http = desktop.http.get();
    parts.clock = injector_.getInstance<CurrentDateTimeUtil>().get();
    parts.logger = injector_.getInstance<logging::ILogger>();
    parts.webViews = std::move(desktop.webViews);
    parts.keys = desktop.keys.get();
    parts.scene = {desktop.sceneStage.get(), desktop.runtime.get()};
}

template <class Kit, class DesktopKit>
std::shared_ptr<Kit> SocialImplFactory::kitOf(const char* name, const Desktop& desktop) {
    // A mapped kit is returned without any log line. The name serves only the warning and plays no
    // part in the lookup.
    if (std::shared_ptr<Kit> kit = injector_.tryGetInstance<Kit>()) {
        return kit;
    }
    // The desktop build has none; a phone build without a mapped kit says it runs on the inert one.
    if (!application::SystemUtil(desktop.runtime->platform()).isDevelopLaunch()) {
        injector_.getInstance<logging::ILogger>()->warn("stand-in: {0}", name);
    }
    return std::make_shared<DesktopKit>();
}

std::unique_ptr<ISocial> SocialImplFactory::makeFB() {
    Desktop desktop = desktopParts();
    const auto& properties = desktop.properties;
    FBFactory::Parts parts;
    // This is a reference into parts, so what is written here travels with parts when it is moved
    // into the factory below. It must not be used after that move.
    LocalFBManager::Settings& settings = parts.settings;
    settings.appId = properties->getProperty("fb.appid");
    const std::string permissions = properties->getProperty("fb.permissions");
    // Splits at the commas. For "a,b" the first pass finds the comma at 1, adds "a" and moves
    // start to 2; the second finds none, so min() clamps npos to the size 3, adds "b" and sets
    // start to 4, which ends the loop. Because the test is <=, empty pieces are kept: "a," gives
    // "a" and "", and an empty property gives one empty entry.
    for (std::size_t start = 0; start <= permissions.size();) {
        const std::size_t comma = std::min(permissions.find(',', start), permissions.size());
        settings.readPermissions.push_back(permissions.substr(start, comma - start));
        start = comma + 1;
    }
    settings.webHost = hostOf(*properties, "fb.webHost", kFbWebHost);
    settings.graphRoot = hostOf(*properties, "fb.graphHost", kFbGraphHost);
    settings.redirectURI = properties->getProperty("fb.redirectURI");
    settings.stage = desktop.stage;
    fillParts(parts, desktop);
    // desktop is still usable here, since fillParts moved only its web view factory and kitOf
    // reads just the runtime.
    parts.kit = kitOf<sdk::IFacebookKit, sdk::DesktopFacebookKit>("IFacebookKit", desktop);
    auto manager = FBFactory::getManager(desktop.runtime->platform(), std::move(parts));
    return std::make_unique<SocialFBMobile>(injector_, std::move(manager));
}

std::unique_ptr<ISocial> SocialImplFactory::makeOK() {
    const auto runtime = injector_.getInstance<runtime::IRuntime>();
    // Android is handled before desktopParts() is called, because its manager works through the
    // native extension and needs no web view, stage or key dispatcher.
    if (application::SystemUtil(runtime->platform()).isAndroid()) {
        const auto properties = injector_.getInstance<ApplicationProperties>();
        // One extension wrapper for the run, shared by every Android manager.
        std::shared_ptr<OdnoklassnikiManager> extension = injector_.tryGetInstance<OdnoklassnikiManager>();
        if (!extension) {
            extension = std::make_shared<OdnoklassnikiManager>(
                *injector_.getInstance<sdk::INativeExtensionFactory>());
            // Mapping the wrapper lets the next call find it with tryGetInstance. This has to
            // happen before the pointer is moved into the manager below, which leaves the local
            // one empty.
            injector_.map<OdnoklassnikiManager>().toValue(extension);
        }
        auto manager = std::make_unique<MobileOKManager>(
            MobileOKManager::Settings{properties->getProperty("ok.appid"),
                                      properties->getProperty("ok.publicKey"),
                                      properties->getProperty("ok.scope"),
                                      hostOf(*properties, "ok.apiHost", kOkApiHost) + kOkRestPath},
            std::move(extension), *injector_.getInstance<net::IHttpClient>(),
            *injector_.getInstance<CurrentDateTimeUtil>(), injector_.getInstance<logging::ILogger>());
        // The web host goes to the adapter rather than to this manager, because the adapter builds
        // profile links from it.
        return std::make_unique<SocialOKMobile>(injector_, std::move(manager),
                                                hostOf(*properties, "ok.webHost", kOkWebHost));
    }
    Desktop desktop = desktopParts();
    const auto& properties = desktop.properties;
    LocalOKManager::Settings settings;
    settings.appId = properties->getProperty("ok.appid");
    settings.publicKey = properties->getProperty("ok.publicKey");
    settings.scope = properties->getProperty("ok.scope");
    settings.webHost = hostOf(*properties, "ok.webHost", kOkWebHost);
    settings.apiHost = hostOf(*properties, "ok.apiHost", kOkApiHost);
    settings.restEndpoint = settings.apiHost + kOkRestPath;
    settings.stage = desktop.stage;
    std::shared_ptr<IStageOrientation> orientation = injector_.tryGetInstance<IStageOrientation>();
    // Without a mapped orientation service a KeptStageOrientation is supplied, so the manager is
    // never given a null one.
    if (!orientation) {
        orientation = std::make_shared<KeptStageOrientation>();
    }
    // settings is passed as a copy, not moved, because its webHost is read again for the adapter
    // afterwards.
    auto manager = std::make_unique<LocalOKManager>(
        settings, *desktop.http, std::move(desktop.webViews), desktop.keys.get(),
        *injector_.getInstance<CurrentDateTimeUtil>(), std::move(orientation),
        LocalOKManager::Scene{desktop.sceneStage.get(), desktop.runtime.get()},
        injector_.getInstance<logging::ILogger>());
    return std::make_unique<SocialOKMobile>(injector_, std::move(manager), settings.webHost);
}

std::unique_ptr<ISocial> SocialImplFactory::makeGoogle() {
    const auto runtime = injector_.getInstance<runtime::IRuntime>();
    const runtime::Platform platform = runtime->platform().platform;
    // The platform is checked before anything else is fetched, so on other platforms the caller
    // gets this error naming the realm, not one about a missing Google property or kit.
    if (platform != runtime::Platform::Android && platform != runtime::Platform::IOS) {
        throw SocialDataError(std::string(REALM_NOT_AVAILABLE) + SocialGoogleMobile::REALM);
    }
    const auto properties = injector_.getInstance<ApplicationProperties>();
    std::shared_ptr<sdk::IGoogleSignInKit> kit = injector_.tryGetInstance<sdk::IGoogleSignInKit>();
    if (!kit) {
        kit = std::make_shared<GoogleSignInKitStandIn>(*injector_.getInstance<logging::ILogger>());
    }
    // The platform is passed along with both the Android and the iOS key, so all three key
    // properties are read on either phone. Two scopes are full URLs built on the scope host, while
    // "profile" is passed as a bare name.
    auto manager = GoogleFactory::getManager(
        std::move(kit), platform, properties->getProperty("google.androidKey"),
        properties->getProperty("google.iosKey"), properties->getProperty("google.serverKey"),
        {std::string(kGoogleScopeHost) + "/auth/plus.login", std::string(kGoogleScopeHost) + "/auth/plus.me",
         "profile"});
    return std::make_unique<SocialGoogleMobile>(injector_, std::move(manager));
}

std::unique_ptr<ISocial> SocialImplFactory::makeVK() {
    Desktop desktop = desktopParts();
    const auto& properties = desktop.properties;
    VKFactory::Parts parts;
    LocalVKManager::Settings& settings = parts.settings;
    // The id must be numeric and fit an int. std::stoi throws std::invalid_argument or
    // std::out_of_range otherwise, so a bad property surfaces as one of those and not as a
    // SocialDataError.
    settings.appId = std::stoi(properties->getProperty("vk.appid"));
    settings.apiVersion = properties->getProperty("vk.version");
    settings.scope = properties->getProperty("vk.scope");
    settings.oauthHost = hostOf(*properties, "vk.oauthHost", kVkOAuthHost);
    // An override replaces only the host; the "/method/" part is added in either case.
    settings.requestURI = hostOf(*properties, "vk.apiHost", kVkApiHost) + "/method/";
    settings.stage = desktop.stage;
    fillParts(parts, desktop);
    parts.kit = kitOf<sdk::IVKSignInKit, sdk::DesktopVKSignInKit>("IVKSignInKit", desktop);
    auto manager = VKFactory::getManager(desktop.runtime->platform(), std::move(parts));
    return std::make_unique<SocialVKMobile>(injector_, std::move(manager));
}

// Names are compared by content and case, so a realm must match its adapter's REALM constant
// exactly. The adapters are made anew on each call and owned by the caller. A new realm needs its
// own branch above the final throw.
std::unique_ptr<ISocial> SocialImplFactory::getSocialInstanceByRealm(const std::string& realm) {
    if (realm == SocialVKMobile::REALM) {
        return makeVK();
    }
    if (realm == SocialFBMobile::REALM) {
        return makeFB();
    }
    if (realm == SocialGuestMobile::REALM) {
        return injector_.instantiate<SocialGuestMobile>();
    }
    if (realm == SocialLocal::REALM) {
        return injector_.instantiate<SocialLocal>();
    }
    if (realm == SocialOKMobile::REALM) {
        return makeOK();
    }
    if (realm == SocialGoogleMobile::REALM) {
        return makeGoogle();
    }
    throw SocialDataError(REALM_NOT_VALID + realm);
}

}  // namespace qx::social
