#pragma once

#include <memory>
#include <optional>
#include <string>

namespace qx {
class UserBaseModel;
class UserGiftItemModel;
}  // namespace qx

namespace qx::profile {

// What the profile pages open outside the profile popup: the market and a received
// gift. One seam, so the pages are tested without the market and the rewards' popups.
class IOutsidePopups {
public:
    virtual ~IOutsidePopups() = default;
    // The full-screen market on "chips", "coins", "vip" or "exchange"; an exchange names
    // the currency bought (6: respects).
    virtual void showMarket(const std::string& page, std::optional<int> exchange) = 0;
    // The popup of one received gift, over the profile popup.
    virtual void showReceivedGift(const std::shared_ptr<UserGiftItemModel>& gift,
                                  const std::shared_ptr<UserBaseModel>& owner) = 0;
};

}  // namespace qx::profile
