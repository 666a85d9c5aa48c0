#pragma once

#include <cstdint>
#include <string>

#include "users/rewards/GiftItemModel.h"

namespace qx {

// A gift of the catalogue as a user received (or is sent) it; its category, price and
// VIP flag are the catalogue gift's, never this record's.
class UserGiftItemModel final : public GiftItemModel {
public:
    UserGiftItemModel(std::int32_t presentId, std::string caption, std::string iconUrl,
                      double displayDurationHours)
        : GiftItemModel(presentId, 0, std::move(caption), std::move(iconUrl), displayDurationHours, nullptr,
                        false) {}

    std::int64_t id() const { return id_; }
    void setId(std::int64_t id) { id_ = id; }
    std::int32_t visibility = 0;
    std::string senderId;
    std::string nickname;
    std::string message;
    std::string creationDate;
    std::string displayTill;

private:
    std::int64_t id_ = 0;
};

}  // namespace qx
