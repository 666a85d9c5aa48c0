#pragma once

#include <cstdint>
#include <string>

#include "device/Application.h"
#include "device/IMobileStatusManager.h"
#include "device/StoreLinks.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"

namespace qx::device {

class KorvelExtensionProvider;
class ServerReachability;

// Watching the network in common: while subscribed, each change the platform reports
// sends one NetworkEvent "network_state_change" with isNetworkConnected() of that moment.
class NetworkWatchingStatusManager : public IMobileStatusManager {
public:
    void subscribeOnNetworkState() override;
    void unsubscribeOnNetworkState() override;
    bool isWatching() const { return watching_; }

protected:
    explicit NetworkWatchingStatusManager(sdk::INetworkInformation& network) : network_(network) {}
    void sendNetworkState();

    sdk::INetworkInformation& network_;

private:
    bool watching_ = false;
    inject::ScopedConnection change_;
};

// Android: the network-information kit, the maker's extension for other audio and the
// store, and the store the build comes from.
class AndroidMobileStatusManager final : public NetworkWatchingStatusManager {
public:
    static constexpr int GOOGLE_MARKET = 1;
    static constexpr int AMAZON_MARKET = 2;
    static constexpr int SAMSUNG_MARKET = 3;

    AndroidMobileStatusManager(sdk::INetworkInformation& kit, KorvelExtensionProvider& extension,
                               Application& application, StoreSettings store, bool onAndroid)
        : NetworkWatchingStatusManager(kit),
          extension_(extension),
          application_(application),
          store_(std::move(store)),
          onAndroid_(onAndroid) {}

    bool isNetworkConnected() override { return network_.reachable(); }
    bool isMusicActive() override;
    std::string getFullVersion() override { return application_.versionNumber(); }
    void visitMarket() override;
    std::string getMarketName() override;

    // -1 off Android; on Android resolved once (this build ships to Google Play).
    int getAndroidMarketType();
    bool isSamsungMarket() { return getAndroidMarketType() == SAMSUNG_MARKET; }

private:
    KorvelExtensionProvider& extension_;
    Application& application_;
    StoreSettings store_;
    bool onAndroid_;
    int marketType_ = -1;
};

// iOS: the network-information kit; the App Store's review page.
class IosMobileStatusManager final : public NetworkWatchingStatusManager {
public:
    IosMobileStatusManager(sdk::INetworkInformation& kit, sdk::IUrlOpener& urls, Application& application,
                           StoreSettings store)
        : NetworkWatchingStatusManager(kit),
          urls_(urls),
          application_(application),
          store_(std::move(store)) {}

    bool isNetworkConnected() override { return network_.reachable(); }
    bool isMusicActive() override { return false; }
    std::string getFullVersion() override { return application_.versionNumber(); }
    void visitMarket() override { urls_.open(StoreLinks::appStoreReviews(store_)); }
    std::string getMarketName() override { return "App Store"; }

private:
    sdk::IUrlOpener& urls_;
    Application& application_;
    StoreSettings store_;
};

// The development desktop: connected when an interface is up with a real hardware
// address, or, where servers are configured to be probed, when they answer (a
// loopback-only machine has no such interface). The Android build's Google Play page.
class DevMobileStatusManager final : public NetworkWatchingStatusManager {
public:
    // `servers` may be null; it must outlive the manager.
    DevMobileStatusManager(sdk::INetworkInformation& network, sdk::IUrlOpener& urls, Application& application,
                           StoreSettings store, ServerReachability* servers = nullptr);

    bool isNetworkConnected() override;
    void subscribeOnNetworkState() override;
    void unsubscribeOnNetworkState() override;
    bool isMusicActive() override { return false; }
    std::string getFullVersion() override { return application_.versionNumber(); }
    void visitMarket() override;
    std::string getMarketName() override { return "Dev wrap"; }

    bool interfacesConnected() const;

private:
    void onServers(bool reachable);

    sdk::IUrlOpener& urls_;
    Application& application_;
    StoreSettings store_;
    ServerReachability* servers_;
    inject::ScopedConnection serversChange_;
};

}  // namespace qx::device
