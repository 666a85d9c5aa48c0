#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Bitmap.h"
#include "table/model/players/IPokerUserService.h"

// The parts of other features that the seats call and that are not built yet, each
// under the name its feature gives it. Tests use recording fakes.
namespace qx::table::scene {

// The popups and screens the avatar menu opens (profile, market, table session,
// gifts, video complaints).
class ISeatPopups {
public:
    static constexpr const char* MARKET_CHIPS = "chips";
    static constexpr const char* MARKET_EXCHANGE = "exchange";
    static constexpr int EXCHANGE_RESPECTS = 6;

    virtual ~ISeatPopups() = default;
    // PopupUserProfile {user}.
    virtual void showUserProfile(const std::shared_ptr<table::IUserBaseModel>& user) = 0;
    // MarketView on a page; the exchange page is preset to a currency.
    virtual void showMarket(const std::string& page, std::optional<int> exchange) = 0;
    // PopupRebuyView.
    virtual void showRebuy() = 0;
    // PopupGiftsShopView {user}, the popups already open hidden.
    virtual void showGiftsShop(const std::shared_ptr<table::IUserBaseModel>& user) = 0;
    // PopupClaimVideo {globalUserId, tableId, snapshot}.
    virtual void showClaimVideo(const std::string& globalUserId, int tableId, qx::scene::Bitmap snapshot) = 0;
};

// The gift shop (PopupGiftsShopView), the popups already open hidden: {user} from a
// seat, {user: none, tableId} from the croupier.
class IGiftsShopPopup {
public:
    virtual ~IGiftsShopPopup() = default;
    virtual void showGiftsShop(const std::shared_ptr<table::IUserBaseModel>& user) = 0;
    virtual void showTableGiftsShop(int tableId) = 0;
};

// A video-board ban of the signed-in user.
struct VideoBoardBan {
    double tillDateMs = 0;  // the ban's end, epoch milliseconds
    std::string banReasonTag;
};

// The signed-in user as the seats read him (UserApplicationModel).
class ISeatOwnUser {
public:
    virtual ~ISeatOwnUser() = default;
    // The running ban from the video board, or none.
    virtual std::optional<VideoBoardBan> videoBoardBan() const = 0;
    virtual double availableRespectsAmount() const = 0;
    // Gives the user one of the signed-in user's respects.
    virtual void sendRespect(const std::shared_ptr<table::IUserBaseModel>& user) = 0;
};

// The data of "open_private_chat_popup".
struct PrivateChatData {
    std::shared_ptr<table::IUserBaseModel> user;
};

}  // namespace qx::table::scene
