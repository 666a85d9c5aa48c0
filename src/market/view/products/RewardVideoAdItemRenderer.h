/*
 * Declares the market tile for a rewarded video, which follows its ads product through two signal
 * connections and tells its locked state by whether a lock picture exists.
 */
#pragma once

#include <sigc++/connection.h>

#include <cstdint>

#include "market/view/products/MarketItemRenderer.h"
#include "theme/ThemeConstants.h"

namespace qx::device {
class AdsMarketProduct;
}
namespace qx::scene {
class Image;
}

namespace qx::market {

// The rewarded video: locked and counting down while it cools down.
class RewardVideoAdItemRenderer final : public MarketItemRenderer {
public:
    static constexpr std::uint32_t LOCKED_TINT = theme::MARKET_LOCKED_TINT;
    static constexpr const char* LOCK_ICON = "lock_icon";
    using MarketItemRenderer::MarketItemRenderer;
    ~RewardVideoAdItemRenderer() override;
    // The picture itself is the state, so lock_ has to be null again once the picture is gone.
    bool isLocked() const { return lock_ != nullptr; }

protected:
    void commitData() override;
    void layOutExtras() override;

private:
    void follow();
    device::AdsMarketProduct* held_ = nullptr;
    sigc::connection enabled_, timeLeft_;
    scene::Image* lock_ = nullptr;
};

}  // namespace qx::market
