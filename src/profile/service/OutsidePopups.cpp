/*
 * Carries the pages' requests to the popups that live outside the profile: the market goes through
 * the seats' popups, a received gift through the popup manager. Both are looked up once, at
 * construction, so they must be mapped before this object is created.
 */
#include "profile/service/OutsidePopups.h"

#include "platform/inject/Injector.h"
#include "rewards/view/gifts/PopupReceivedGiftView.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::profile {

OutsidePopups::OutsidePopups(inject::Injector& injector)
    : seats_(injector.getInstance<table::scene::ISeatPopups>()),
      popups_(injector.getInstance<theme::PopupManager>()) {}

void OutsidePopups::showMarket(const std::string& page, std::optional<int> exchange) {
    seats_->showMarket(page, exchange);
}

void OutsidePopups::showReceivedGift(const std::shared_ptr<UserGiftItemModel>& gift,
                                     const std::shared_ptr<UserBaseModel>& owner) {
    popups_->showPopup(theme::PopupClass::of<rewards::PopupReceivedGiftView>(),
                       rewards::ReceivedGiftData{gift, owner});
}

}  // namespace qx::profile
