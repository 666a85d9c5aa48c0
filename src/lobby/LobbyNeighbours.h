#pragma once

// What the lobby asks of the shell and of the features above it: each under the name its
// owner gives it; the shell or that feature backs them.

#include <memory>
#include <string>

#include "device/ads/AdsSetup.h"
#include "platform/inject/Injector.h"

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

// The rewarded video's view step of the ads (UserAds: provider, load, show, reward
// prompt, partner event, next pause) and the pause settings of the properties.
class IRewardedVideos {
public:
    virtual ~IRewardedVideos() = default;
    virtual void watchRewardedVideo() = 0;
    virtual device::RewardedVideoSettings settings() const = 0;
};

}  // namespace qx::lobby
