#pragma once

#include <sigc++/connection.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "table/model/game/PokerGameModel.h"

// The parts of other features that the game screen and its rooms call, each under the
// name its feature gives it. Tests use recording fakes; the shell maps adapters over the
// real ones.
namespace qx::table::scene {

// The stage as the screen lays itself out on it.
struct ScreenMetrics {
    double stageWidth = 0;
    double stageHeight = 0;
    // An iOS device at least twice as wide as high; its indent in stage units.
    bool longIPhone = false;
    double longIPhoneIndent = 0;
    double shp(double percent) const { return stageHeight / 100 * percent; }
    double sideIndent() const { return longIPhone ? longIPhoneIndent : 0; }
};

// The popups the screen and its rooms open, hide and bring back: the mini-games popup
// (GamePopup), the in-game informer (PopupOnGameInformerView), help (PopupHelpView), the
// gift shop (PopupGiftsShopView), the popup manager's count and "open" notice, and
// whether the market screen (MarketView) shows.
class IGameScreenPopups {
public:
    virtual ~IGameScreenPopups() = default;
    virtual bool isGamePopupShowing() const = 0;
    virtual void closeGamePopup() = 0;
    // Without a min blind the mini-games take 0.
    virtual void showGamePopup(std::optional<int> minBlind) = 0;
    virtual bool isInformerShowing() const = 0;
    virtual void closeInformer() = 0;
    virtual void showInformer(std::optional<std::string> openPage) = 0;
    // The informer's page shown last, by any instance (last_open_page).
    virtual std::optional<std::string> informerLastOpenPage() const = 0;
    virtual void showHelp(const std::string& openPage) = 0;
    // Gifts for the players of a table (no user), the popups open before it hidden.
    virtual void showGiftsShop(int tableId) = 0;
    virtual std::size_t popupsCount() const = 0;
    virtual bool isMarketShowed() const = 0;
    // Called after every opening of a popup.
    virtual sigc::connection addPopupOpenListener(std::function<void()> listener) = 0;
};

// The table's informer popup (PopupOnGameInformerView) as the screen opens, closes and
// brings it back: opening an open one opens it again on the new page; the last page
// shown by any instance is kept for the run (last_open_page).
class IGameInformer {
public:
    virtual ~IGameInformer() = default;
    virtual bool isShowing() const = 0;
    virtual void close() = 0;
    virtual void show(std::optional<std::string> openPage) = 0;
    virtual std::optional<std::string> lastOpenPage() const = 0;
};

// The signed-in user's chat role (IChatUserService.myUserChatModel.role).
class IChatUserService {
public:
    static constexpr int SUPER_ADMINISTRATOR = 4;
    virtual ~IChatUserService() = default;
    virtual int myUserChatRole() const = 0;
};

// The staff request "definePlayersPlaces" of the game provider: only a result handler,
// which gets the reply's "places" (none for an empty reply). A failure calls nothing.
class IStaffRequests {
public:
    virtual ~IStaffRequests() = default;
    virtual void definePlayersPlaces(
        int gameTableId, std::function<void(const std::optional<std::string>& places)> result) = 0;
};

// The table session's acts of a room (MovePlayerBackCommand, SendTipsCommand).
class IRoomRequests {
public:
    virtual ~IRoomRequests() = default;
    virtual void movePlayerBack(const PokerGameModelPtr& game) = 0;
    virtual void sendTips(const PokerGameModelPtr& game) = 0;
};

// The data of "show_notification_popup": the informer page to open, or none.
struct ShowNotificationPopupData {
    std::optional<std::string> openPage;
};

// The data of "respect_received": a respect from one user to another.
struct GameRespectsContract {
    std::string senderId;
    std::string receiverId;
    double receiverRespectsAmount = 0;
};

}  // namespace qx::table::scene
