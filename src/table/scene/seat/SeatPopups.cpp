/*
 * Routes each popup request from a seat to the popup manager or to the neighbour that owns the
 * screen. The neighbours are looked up once, at construction, and kept for the object's life, so
 * one mapped later is not picked up. Only the logger is required.
 */
#include "table/scene/seat/SeatPopups.h"

#include "table/session/actions/SessionNeighbours.h"
#include "table/session/popups/PopupRebuyView.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "video/views/PopupClaimVideo.h"

namespace qx::table::scene {

SeatPopups::SeatPopups(inject::Injector& injector)
    : popups_(injector.tryGetInstance<theme::PopupManager>()),
      market_(injector.tryGetInstance<IMarketView>()),
      giftsShop_(injector.tryGetInstance<IGiftsShopPopup>()),
      profile_(injector.tryGetInstance<IUserProfilePopup>()),
      exchange_(injector.tryGetInstance<IMarketExchange>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

SeatPopups::~SeatPopups() = default;

void SeatPopups::showUserProfile(const std::shared_ptr<table::IUserBaseModel>& user) {
    if (profile_) {
        profile_->showUserProfile(user);
        return;
    }
    logger_->error("no popup for {0}", "PopupUserProfile");
}

void SeatPopups::showMarket(const std::string& page, std::optional<int> exchange) {
    // A given exchange value decides the route alone: showMarket("exchange", 6) calls
    // showExchange(6), and the page name is not used. This branch returns even without an exchange
    // neighbour, so it never falls back to the plain market page.
    if (exchange) {
        if (exchange_) {
            exchange_->showExchange(*exchange);
        } else {
            logger_->error("no popup for {0}", "MarketView exchange");
        }
        return;
    }
    if (market_) {
        market_->show(page);
    }
}

void SeatPopups::showRebuy() {
    if (popups_) {
        popups_->showPopup(theme::PopupClass::of<PopupRebuyView>());
    }
}

void SeatPopups::showGiftsShop(const std::shared_ptr<table::IUserBaseModel>& user) {
    if (giftsShop_) {
        giftsShop_->showGiftsShop(user);
        return;
    }
    logger_->error("no popup for {0}", "PopupGiftsShopView");
}

void SeatPopups::showClaimVideo(const std::string& globalUserId, int tableId, qx::scene::Bitmap snapshot) {
    if (popups_) {
        // The snapshot was taken by value and is moved into the popup's data, so it must not be
        // used after this call.
        popups_->showPopup(theme::PopupClass::of<video::PopupClaimVideo>(),
                           video::ClaimVideoPopupData{globalUserId, tableId, std::move(snapshot)});
    }
}

}  // namespace qx::table::scene
