/*
 * Connects the server session to the rest of the application. mapServerWiring first maps the
 * platform's sockets, HTTP client, network information and URL opener, then builds the connection
 * service, and then binds start-up steps, adapters and ads. The adapters implement the session's
 * interfaces over the user model, the trackers, the sound and the friends, so the session needs
 * none of those classes. Much is made on first request, because some of it reads properties that
 * are loaded later. The unless-mapped helpers let a mapping made earlier stand.
 */
#include "app/wiring/ServerWiring.h"

#include <iostream>

#include "app/startup/GetMyUserInfoCommand.h"
#include "app/startup/InitUserCommand.h"
#include "app/startup/StartupSteps.h"
#include "app/wiring/ChatWiring.h"
#include "app/wiring/RewardsWiring.h"
#include "app/wiring/TableSessionWiring.h"
#include "app/wiring/TourneyWiring.h"
#include "app/wiring/UserAds.h"
#include "base/ApplicationProperties.h"
#include "core/errors/Error.h"
#include "device/Analytics.h"
#include "device/MobileStatusService.h"
#include "device/PublicIPAddress.h"
#include "device/SoundService.h"
#include "device/ads/IRewardedVideoAdsService.h"
#include "device/ads/OfferWall.h"
#include "platform/net/IHttpClient.h"
#include "platform/net/ITcpSocket.h"
#include "platform/runtime/IRuntime.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionService.h"
#include "server/provider/ProviderManager.h"
#include "server/session/Neighbours.h"
#include "server/session/ServerReconnectCommand.h"
#include "table/session/blinds/GameInfoService.h"
#include "users/UsersConfig.h"
#include "users/friends/FriendsCommands.h"
#include "users/friends/FriendsService.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/LoadCommands.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {

namespace {

// The earlier mapping wins and the value given here is dropped. T comes from the pointer's
// declared type, so the type of the field in ServerPlatform decides the interface it is mapped
// under.
template <class T>
void mapValueUnlessMapped(inject::Injector& injector, std::shared_ptr<T> value) {
    if (!injector.hasMapping<T>()) {
        injector.map<T>().toValue(std::move(value));
    }
}

// T and Impl are named by the caller, as neither can be deduced. The template keyword is needed
// because the type that map returns depends on T.
template <class T, class Impl>
void mapSingletonUnlessMapped(inject::Injector& injector) {
    if (!injector.hasMapping<T>()) {
        injector.map<T>().template toSingleton<Impl>();
    }
}

// Reads and writes go straight through to the user model; no copy is kept that could fall behind
// it.
class SignedInUser final : public server::IUserApplicationModel {
public:
    explicit SignedInUser(inject::Injector& injector) : user_(injector.getInstance<UserApplicationModel>()) {}
    std::string globalUserId() const override { return user_->globalUserId(); }
    void setGlobalUserId(const std::string& id) override { user_->setGlobalUserId(id); }
    void setIsFirstGameSession(bool value) override { user_->setIsFirstGameSession(value); }

private:
    std::shared_ptr<UserApplicationModel> user_;
};

class SignInTracker final : public server::ISignInTracker {
public:
    explicit SignInTracker(inject::Injector& injector)
        : analytics_(injector.getInstance<device::IAnalyticsTracker>()),
          errors_(injector.getInstance<device::IErrorTracker>()) {}

    // The order matters: the user id and the properties are set before the login event, so the
    // event is logged with them in place. With two properties the analytics get the id, two
    // properties and one event; the error tracker gets the id and two values, but no event.
    void signedIn(const std::string& globalUserId, const Properties& properties) override {
        analytics_->setAppUserId(globalUserId);
        for (const auto& [name, value] : properties) {
            analytics_->setUserProperty(name, value);
        }
        analytics_->logEventWith("login");
        errors_->setAppUserId(globalUserId);
        for (const auto& [name, value] : properties) {
            errors_->setUserValue(name, value);
        }
    }

private:
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<device::IErrorTracker> errors_;
};

// Owns a status service of its own, so subscribing and unsubscribing must go through the same
// adapter; the singleton mapping sees to that.
class NetworkStatus final : public server::IMobileStatusService {
public:
    explicit NetworkStatus(inject::Injector& injector)
        : service_(std::make_unique<device::MobileStatusService>(injector)) {}
    bool isNetworkConnected() override { return service_->isNetworkConnected(); }
    void subscribeOnNetworkState() override { service_->subscribeOnNetworkState(); }
    void unSubscribeOnNetworkState() override { service_->unSubscribeOnNetworkState(); }

private:
    std::unique_ptr<device::MobileStatusService> service_;
};

// The public address and the country of the run, shared by the session's lookup and the ads.
class DeviceLocation {
public:
    explicit DeviceLocation(inject::Injector& injector)
        : ip(std::make_shared<device::PublicIPAddress>(*injector.getInstance<net::IHttpClient>(),
                                                       *injector.getInstance<runtime::IRuntime>(),
                                                       property(injector, "ipApiUrl"))),
          location(std::make_shared<device::LocationData>()),
          lookup(*ip, *location, property(injector, "geolocationApiUrl"),
                 injector.getInstance<logging::ILogger>()) {}

    // Keep this order: members are initialised as declared, and lookup is built from the objects
    // that ip and location point to. They are shared pointers so that each can be handed out by
    // itself.
    std::shared_ptr<device::PublicIPAddress> ip;
    std::shared_ptr<device::LocationData> location;
    device::CountryLookup lookup;

private:
    // A property that is not set gives an empty string, without asking getProperty for it.
    static std::string property(inject::Injector& injector, const std::string& key) {
        const auto properties = injector.getInstance<ApplicationProperties>();
        return properties->hasProperty(key) ? properties->getProperty(key) : std::string();
    }
};

class CountryLookup final : public server::ICountryLookup {
public:
    // Asking for the location reads the address properties, so this adapter must not be made
    // before they are loaded.
    explicit CountryLookup(inject::Injector& injector) : location_(injector.getInstance<DeviceLocation>()) {}
    void start() override { location_->lookup.start(); }

private:
    std::shared_ptr<DeviceLocation> location_;
};

class Sounds final : public server::ISoundService {
public:
    explicit Sounds(inject::Injector& injector) : injector_(injector) {}
    void stopAll() override {
        // Sound is optional: with no sound service there is nothing to stop.
        if (auto sound = injector_.tryGetInstance<device::SoundService>()) {
            sound->stopAll();
        }
    }

private:
    inject::Injector& injector_;
};

class FriendsPushes final : public server::IFriendsService {
public:
    explicit FriendsPushes(inject::Injector& injector) : injector_(injector) {}
    void subscribe() override {
        injector_.getInstance<FriendsService>()->initializeSubscriptions();
        subscribeFriendTables(injector_);
    }

private:
    inject::Injector& injector_;
};

void mapPlatform(inject::Injector& injector, const ServerPlatform& platform) {
    mapValueUnlessMapped(injector, platform.sockets);
    mapValueUnlessMapped(injector, platform.http);
    mapValueUnlessMapped(injector, platform.network);
    mapValueUnlessMapped(injector, platform.urls);
    // The trackers and the status manager over these: the managers' configuration.
    // Their addresses are properties: made on the first request, once those are loaded.
    injector.map<DeviceLocation>().toSingleton();
    // One test decides for both types: whoever maps a public address beforehand has to map the
    // location data too. Otherwise both factories reach into the single DeviceLocation, so a
    // requester sees the objects that the lookup works with.
    if (!injector.hasMapping<device::PublicIPAddress>()) {
        injector.map<device::PublicIPAddress>().toFactory(
            [](inject::Injector& i) { return i.getInstance<DeviceLocation>()->ip; });
        injector.map<device::LocationData>().toFactory(
            [](inject::Injector& i) { return i.getInstance<DeviceLocation>()->location; });
    }
}

void mapAds(inject::Injector& injector) {
    // One for the run, made on the first request (once the properties are in); the promo
    // state looks at it only once it is made.
    auto made = std::make_shared<std::shared_ptr<UserAds>>();
    // The outer pointer is a box held by the factory, and the inner one stays empty until the
    // first request fills it. Later requests return the same object. The factory ignores its own
    // argument and builds with the captured injector, which must outlive it.
    injector.map<UserAds>().toFactory([made, &injector](inject::Injector&) {
        if (!*made) {
            *made = std::make_shared<UserAds>(injector);
        }
        return *made;
    });
    // Watches the box through a weak pointer, so asking about the video neither creates the ads
    // nor keeps them alive. The answer is false if the box is gone, if it is still empty, or if no
    // video was showed.
    injector.map<PromoVideoState>().toValue(
        std::make_shared<PromoVideoState>(PromoVideoState{[held = std::weak_ptr(made)] {
            auto ads = held.lock();
            return ads && *ads && (*ads)->isVideoShowed();
        }}));
    injector.map<IUserAdsSetUp>().toFactory([](inject::Injector& i) { return i.getInstance<UserAds>(); });
    // The returned pointer aims at a part of UserAds but shares ownership of the whole, so the
    // part stays valid while the service is held. A separate owner for that address would try to
    // delete it on its own.
    injector.map<device::IRewardedVideoAdsService>().toFactory([](inject::Injector& i) {
        auto ads = i.getInstance<UserAds>();
        return std::shared_ptr<device::IRewardedVideoAdsService>(ads, &ads->rewardedVideo());
    });
    injector.map<device::IOfferWallAdsService>().toFactory([](inject::Injector& i) {
        auto ads = i.getInstance<UserAds>();
        return std::shared_ptr<device::IOfferWallAdsService>(ads, &ads->offerWall());
    });
}

}  // namespace

// The runtime is not among the values of ServerPlatform, so it must be mapped before this is
// called.
void mapServerWiring(inject::Injector& injector, const ServerPlatform& platform) {
    mapPlatform(injector, platform);
    auto& runtime = *injector.getInstance<runtime::IRuntime>();
    // Built at once, not on request. platform.sockets is dereferenced here, so it must be set even
    // when a socket mapping was already in place.
    injector.map<server::IConnectionService>().toValue(std::make_shared<server::ConnectionService>(
        runtime, std::make_unique<server::AMQConnection>(runtime, *platform.sockets),
        std::make_unique<server::InjectionProviderManager>(injector)));

    // The user model's mapping stands for the whole users feature: if it is there, neither
    // services nor commands are mapped a second time.
    if (!injector.hasMapping<UserApplicationModel>()) {
        mapUsersServices(injector);
        if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
            mapUsersCommands(*commands);
        }
    }
    mapStepCommand<DisposeUserApplicationCommand>(injector, step::DISPOSE_USER_APPLICATION);
    mapStepCommand<PrepareFriendsCommand>(injector, step::PREPARE_FRIENDS);
    mapRewardsSteps(injector);

    // Made on first request, since their constructors may already look up the user model, the
    // trackers or the location.
    injector.map<server::IUserApplicationModel>().toSingleton<SignedInUser>();
    injector.map<server::ISignInTracker>().toSingleton<SignInTracker>();
    injector.map<server::IMobileStatusService>().toSingleton<NetworkStatus>();
    injector.map<server::ICountryLookup>().toSingleton<CountryLookup>();
    injector.map<server::ISoundService>().toSingleton<Sounds>();
    injector.map<server::IFriendsService>().toSingleton<FriendsPushes>();
    mapSingletonUnlessMapped<table::IGameInfoService, table::GameInfoService>(injector);
    mapTourneyServerSteps(injector);
    mapChatServerSteps(injector);
    mapSessionSteps(injector);
    mapStepCommand<GetMyUserInfoCommand>(injector, step::GET_MY_USER_INFO);
    mapStepCommand<InitUserCommand>(injector, step::INIT_USER);
    mapTableSessionSteps(injector);
    // Only maps factories and the promo state; no ads object is made here.
    mapAds(injector);
}

}  // namespace qx::app
