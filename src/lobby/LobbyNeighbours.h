#pragma once

// What the lobby asks of the shell and of the features above it or not built in this
// tree: each under the name its owner gives it; the shell backs them.

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/ads/AdsSetup.h"
#include "platform/async/Promise.h"
#include "platform/inject/Injector.h"
#include "video/service/StreamContract.h"

namespace qx::video {
class IStreamListener;
}
namespace qx::app {
class MarketProductModel;
enum class MarketOfferType : int;
}  // namespace qx::app
namespace qx::scene {
class Node;
}
namespace qx::table {
class TableModel;
}

namespace qx::ui {
class IAssetManager;
}

namespace qx::lobby {

using StepDone = std::function<void(bool success)>;

// A service that only a run with a server can make (the player's data, balances): none
// in a run without one, so the lobby still stands there.
template <class T>
std::shared_ptr<T> serverService(inject::Injector& injector) {
    try {
        return injector.tryGetInstance<T>();
    } catch (const inject::InjectionError&) {
        return nullptr;
    }
}

// The textures of the lobby's views: the main set and the lobby set, at the device's
// scale (the shell's asset managers), and the market set when it is loaded.
struct LobbyAssets {
    const ui::IAssetManager* main = nullptr;
    const ui::IAssetManager* lobby = nullptr;
    double scaleFactor = 1;
    const ui::IAssetManager* market = nullptr;
    // The side inset of views on a long iOS screen (LONG_IPHONE_INDENT), else 0.
    double sideInset = 0;
};

// The screens of the main view container (the shell's).
class IMainViewContainer {
public:
    virtual ~IMainViewContainer() = default;
    virtual bool hasLobbyView() const = 0;
};

// Start-up's path for assets that do not load: the message and the restart.
class IAssetsLoadErrorPath {
public:
    virtual ~IAssetsLoadErrorPath() = default;
    virtual void assetsLoadError() = 0;
};

// The daily bonus of BonusService (getBonusByType("DAILY").isBonusAvailable).
class IBonusService {
public:
    virtual ~IBonusService() = default;
    virtual bool isDailyBonusAvailable() const = 0;
};

// The first lobby popups' three commands; `done` is called once.
class IShowDailyBonusCommand {
public:
    virtual ~IShowDailyBonusCommand() = default;
    virtual void showDailyBonus(StepDone done) = 0;
};
class IShowPopupBenefitOfferWallCommand {
public:
    virtual ~IShowPopupBenefitOfferWallCommand() = default;
    virtual void showPopupBenefitOfferWall(StepDone done) = 0;
};
class IShowPopupBenefitCommand {
public:
    virtual ~IShowPopupBenefitCommand() = default;
    virtual void showPopupBenefit(StepDone done) = 0;
};

// The sit-and-go popups the lobby opens (PopupSnGGameView, PopupQuickTourneyView, and
// PopupTourneyInfo for a tourney table, by its id or by a listed row's table).
class ITourneyPopups {
public:
    virtual ~ITourneyPopups() = default;
    virtual void showPopupSnGGameView() = 0;
    virtual void showPopupQuickTourneyView() = 0;
    virtual void showPopupTourneyInfo(int tableId) = 0;
    // The name titles the popup while the table loads (a webcam tile's stream).
    virtual void showPopupTourneyInfo(int tableId, const std::string& tableName) = 0;
    // The popup works on its own copy: the room destroys its tables when the list closes.
    virtual void showPopupTourneyInfo(const table::TableModel& table) = 0;
};

// The click feedback of SoundService: "Sound_Click" and a 50 ms vibration; the market
// buttons' "Sound_Market" with the same vibration.
class IClickFeedback {
public:
    virtual ~IClickFeedback() = default;
    virtual void vibroClick() = 0;
    virtual void vibroMarket() = 0;
};

// The experience of the current level (getUserLevelProgress of LevelAndStatusService):
// gained within it and its span; the span is 0 at the highest level.
struct LevelProgress {
    double progress = 0;
    double required = 0;
};

// The signed-in player as the top bar shows it: UserApplicationModel, its profile's
// signals and its levels. Every listener is called after the value changed.
class IOwnPlayer {
public:
    virtual ~IOwnPlayer() = default;
    virtual std::string nickname() const = 0;
    virtual double pokerLevel() const = 0;
    virtual LevelProgress levelProgress() const = 0;
    // getCurrencyAmountById: 0 for a currency the player does not hold.
    virtual double currencyAmount(int currencyId) const = 0;
    virtual sigc::connection addUpdateCurrencyListener(std::function<void(int currencyId)> listener) = 0;
    virtual sigc::connection onExperience(std::function<void()> listener) = 0;
    virtual sigc::connection onPokerLevel(std::function<void()> listener) = 0;
    virtual sigc::connection onNickname(std::function<void()> listener) = 0;
    // The player's Avatar of that side, mediated once it stands; none without a player.
    virtual std::unique_ptr<scene::Node> makeAvatar(double side) = 0;
};

// PopupUserProfile with the signed-in user.
class IProfilePopups {
public:
    virtual ~IProfilePopups() = default;
    virtual void showOwnProfile() = 0;
};

// The notifications' message button for the top bar's button slot (NotificationEnterView,
// its mediator sends "show_notification_popup") and the lobby's popup of them
// (PopupNotificationView, opened without data). No button leaves the slot empty.
class INotificationButton {
public:
    virtual ~INotificationButton() = default;
    virtual std::unique_ptr<scene::Node> createNotificationEnterView(double height) = 0;
    virtual void showNotificationPopup() = 0;
};

// The market's offers that the banners advertise (MarketService, PopupBenefitView);
// "on_purchase_complete" comes on the application bus.
class IMarketOffers {
public:
    using Product = std::shared_ptr<app::MarketProductModel>;
    virtual ~IMarketOffers() = default;
    // The shared initialisation of the market.
    virtual async::Promise<void> initMarket() = 0;
    // filterOneProduct and filterProductsList by offer type.
    virtual Product firstOffer(app::MarketOfferType type) const = 0;
    virtual std::vector<Product> offers(app::MarketOfferType type) const = 0;
    // No end date, or one after the server clock's now.
    virtual bool isActionAvailable(const app::MarketProductModel& product) const = 0;
};

// The special-offer popup (PopupBenefitView) with its product.
class IPopupBenefit {
public:
    virtual ~IPopupBenefit() = default;
    virtual void showPopupBenefit(const std::shared_ptr<app::MarketProductModel>& product) = 0;
};

// Now on the server clock, epoch milliseconds (getServerDateTime).
class IServerClock {
public:
    virtual ~IServerClock() = default;
    virtual double serverNow() const = 0;
};

// The rewarded video's view step of the ads (UserAds: provider, load, show, reward
// prompt, partner event, next pause) and the pause settings of the properties.
class IRewardedVideos {
public:
    virtual ~IRewardedVideos() = default;
    virtual void watchRewardedVideo() = 0;
    virtual device::RewardedVideoSettings settings() const = 0;
};

// The lobby video service as the webcam wall uses it (LobbyVideoService).
class ILobbyVideoService {
public:
    virtual ~ILobbyVideoService() = default;
    virtual void openConnections() = 0;
    virtual void closeConnections() = 0;
    virtual void disposeConnections() = 0;
    // The record of a known stream, or none.
    virtual std::optional<video::StreamContract> getStreamAdditionalDataByName(
        const std::string& name) const = 0;
    virtual void playStreamByName(const std::string& name) = 0;
    virtual void stopStreamByName(const std::string& name) = 0;
    virtual void addStreamListener(video::IStreamListener* listener) = 0;
    virtual void removeStreamListener(video::IStreamListener* listener) = 0;
};

}  // namespace qx::lobby
