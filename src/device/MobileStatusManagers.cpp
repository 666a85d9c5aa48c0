/*
 * Implements the status managers for Android and the desktop over a shared base that watches the
 * network. A change signal leads to sendNetworkState(), which reads the connection afresh and
 * dispatches it as an event. The desktop manager adds server reachability as a second source,
 * started and stopped together with the base's watching.
 */
#include "device/MobileStatusManagers.h"

#include "device/KorvelExtension.h"
#include "device/NetworkEvent.h"
#include "device/ServerReachability.h"

namespace qx::device {

void NetworkWatchingStatusManager::subscribeOnNetworkState() {
    // Repeated subscriptions collapse into one, so a single unsubscribe ends the watching however
    // often this was called.
    if (watching_) {
        return;
    }
    watching_ = true;
    // Connected before watching starts, so a change reported during startWatching() is not missed.
    change_ = network_.networkChange().connect([this] { sendNetworkState(); });
    network_.startWatching();
}

void NetworkWatchingStatusManager::unsubscribeOnNetworkState() {
    if (!watching_) {
        return;
    }
    watching_ = false;
    change_.disconnect();
    network_.stopWatching();
}

void NetworkWatchingStatusManager::sendNetworkState() {
    NetworkEvent event(NetworkEvent::NETWORK_STATE_CHANGE, isNetworkConnected());
    dispatchEvent(event);
}

bool AndroidMobileStatusManager::isMusicActive() {
    return extension_.getInstance().isMusicActive();
}

int AndroidMobileStatusManager::getAndroidMarketType() {
    if (!onAndroid_) {
        return -1;
    }
    // An undecided type settles on Google's market; a type already set is kept. Off Android the -1
    // returned above falls to the default branches of the callers, which also name Google Play.
    if (marketType_ == -1) {
        marketType_ = GOOGLE_MARKET;
    }
    return marketType_;
}

std::string AndroidMobileStatusManager::getMarketName() {
    switch (getAndroidMarketType()) {
        case AMAZON_MARKET:
            return "Amazon App Store";
        case SAMSUNG_MARKET:
            return "Samsung Apps";
        default:
            return "Google Play";
    }
}

void AndroidMobileStatusManager::visitMarket() {
    const std::string& packageName = application_.applicationIDWithPackagePrefix();
    std::string link;
    switch (getAndroidMarketType()) {
        case AMAZON_MARKET:
            link = StoreLinks::amazon(store_, packageName);
            break;
        case SAMSUNG_MARKET:
            link = StoreLinks::samsung(store_, packageName);
            break;
        default:
            link = StoreLinks::googlePlay(packageName);
            break;
    }
    extension_.getInstance().openMarket(link);
}

DevMobileStatusManager::DevMobileStatusManager(sdk::INetworkInformation& network, sdk::IUrlOpener& urls,
                                               Application& application, StoreSettings store,
                                               ServerReachability* servers)
    : NetworkWatchingStatusManager(network),
      urls_(urls),
      application_(application),
      store_(std::move(store)),
      servers_(servers) {
    if (servers_ != nullptr) {
        // The first answer is usually in before the start-up asks.
        servers_->probe();
    }
}

bool DevMobileStatusManager::interfacesConnected() const {
    for (const auto& i : network_.interfaces()) {
        // Loopback reports an all-zero address: no hardware behind it.
        const bool hardware = !i.loopback && !i.hardwareAddress.empty() &&
                              i.hardwareAddress.find_first_not_of("0:-") != std::string::npos;
        // An active interface with address "00:00:00:00:00:00" is passed over, since no character
        // other than 0, colon or dash is found.
        if (i.active && hardware) {
            return true;
        }
    }
    return false;
}

bool DevMobileStatusManager::isNetworkConnected() {
    // Reachable servers count as a connection when no interface qualifies; with one up, they are
    // not asked.
    return interfacesConnected() || (servers_ != nullptr && servers_->reachable());
}

void DevMobileStatusManager::subscribeOnNetworkState() {
    // Read before the base call, which turns watching on; afterwards a first subscription would
    // look like a repeated one.
    const bool was = isWatching();
    NetworkWatchingStatusManager::subscribeOnNetworkState();
    if (!was && servers_ != nullptr) {
        serversChange_ = servers_->changed().connect([this](bool reachable) { onServers(reachable); });
        servers_->startWatching();
    }
}

void DevMobileStatusManager::unsubscribeOnNetworkState() {
    // Tested before the base call for the same reason: that call clears the watching state.
    if (isWatching() && servers_ != nullptr) {
        serversChange_.disconnect();
        servers_->stopWatching();
    }
    NetworkWatchingStatusManager::unsubscribeOnNetworkState();
}

void DevMobileStatusManager::onServers(bool) {
    // Only a change of the answer counts: with a hardware interface up, the servers
    // coming and going changes nothing.
    if (!interfacesConnected()) {
        // The event carries a new isNetworkConnected() reading, not the signal's own argument.
        sendNetworkState();
    }
}

void DevMobileStatusManager::visitMarket() {
    // Uses the package name from the store settings, where Android takes the application's own
    // prefixed id.
    urls_.open(StoreLinks::googlePlayWeb(store_, store_.desktopPackageName));
}

}  // namespace qx::device
