#pragma once

#include <memory>
#include <optional>
#include <string>

namespace qx {
class UserBaseModel;
class UserGiftItemModel;
}  // namespace qx

namespace qx::profile {

// What the profile pages open of features that stand above them or are not built yet;
// the shell backs it.
class IProfileNeighbours {
public:
    virtual ~IProfileNeighbours() = default;
    // The full-screen market on "chips", "coins", "vip" or "exchange"; an exchange names
    // the currency bought (6: respects).
    virtual void showMarket(const std::string& page, std::optional<int> exchange) = 0;
    // The popup of one received gift, over the profile popup.
    virtual void showReceivedGift(const std::shared_ptr<UserGiftItemModel>& gift,
                                  const std::shared_ptr<UserBaseModel>& owner) = 0;
};

}  // namespace qx::profile
