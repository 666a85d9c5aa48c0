#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "users/currency/Currency.h"

namespace qx {

// A gift of the catalogue: fixed at construction.
class GiftItemModel {
public:
    GiftItemModel(std::int32_t presentId, std::int32_t category, std::string caption, std::string iconUrl,
                  double displayDurationHours, std::shared_ptr<Currency> currency, bool vip)
        : presentId_(presentId),
          category_(category),
          caption_(std::move(caption)),
          iconUrl_(std::move(iconUrl)),
          displayDurationHours_(displayDurationHours),
          currency_(std::move(currency)),
          vip_(vip) {}
    virtual ~GiftItemModel() = default;

    std::int32_t presentId() const { return presentId_; }
    std::int32_t category() const { return category_; }
    // The name key: the gift's name is the text of "common.gifts." followed by it.
    const std::string& caption() const { return caption_; }
    const std::string& iconUrl() const { return iconUrl_; }
    double displayDurationHours() const { return displayDurationHours_; }
    // The price; none where the currency is not described.
    const std::shared_ptr<Currency>& currency() const { return currency_; }
    bool vip() const { return vip_; }

private:
    std::int32_t presentId_;
    std::int32_t category_;
    std::string caption_;
    std::string iconUrl_;
    double displayDurationHours_;
    std::shared_ptr<Currency> currency_;
    bool vip_;
};

}  // namespace qx
