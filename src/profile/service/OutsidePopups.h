/*
 * Declares the implementation of IOutsidePopups that the running game uses, built from an
 * injector. It forwards each call to one of two shared services and keeps no state of its own
 * about what is open.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/inject/InjectFwd.h"
#include "profile/service/IOutsidePopups.h"

namespace qx::table::scene {
class ISeatPopups;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::profile {

// The market through the seats' opener; a received gift in the rewards' popup.
class OutsidePopups final : public IOutsidePopups {
public:
    explicit OutsidePopups(inject::Injector& injector);
    void showMarket(const std::string& page, std::optional<int> exchange) override;
    void showReceivedGift(const std::shared_ptr<UserGiftItemModel>& gift,
                          const std::shared_ptr<UserBaseModel>& owner) override;

private:
    // Shared ownership keeps both openers alive as long as this object, whatever becomes of the
    // injector it was built from.
    std::shared_ptr<table::scene::ISeatPopups> seats_;
    std::shared_ptr<theme::PopupManager> popups_;
};

}  // namespace qx::profile
