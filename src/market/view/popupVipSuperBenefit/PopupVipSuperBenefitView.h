#pragma once

#include <memory>
#include <string>
#include <vector>

#include "market/model/MarketProducts.h"
#include "market/view/components/OfferPopupView.h"
#include "platform/inject/Mediator.h"

namespace qx {
class DateTimer;
}

namespace qx::market {

struct MarketViewServices;

// A store pack of VIP days: the days, the privileges, the old and the new price with
// the saving, the time left and the buy button. Opened through the popup manager with
// the product as its data.
class PopupVipSuperBenefitView final : public OfferPopupView {
public:
    static constexpr double BLOCK_SHARE = 0.55;
    static constexpr double ROW_GAP_SHP = 1.5;
    static constexpr double ROW_INNER_GAP_SHP = 1;
    static constexpr double CROWN_SHARE = 0.03;

    explicit PopupVipSuperBenefitView(const theme::PopupEnvironment& environment);
    ~PopupVipSuperBenefitView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupVipSuperBenefitView, OfferPopupView, BasePopupView, BasePopup>();
    }

    // The privileges text split at every "##", one row per piece.
    void showVipPrivileges(unsigned availableProfileCount, unsigned dailyBonusAmount);
    void setRibbonText(const std::string& text);
    void setIsRibbonShowed(bool showed);
    void setSaleText(const std::string& text);
    // The caption for that many days.
    void setDaysVip(int days);

    theme::ImageWithRibbon& vipBlock() const { return *block_; }
    ui::Label& caption() const { return *caption_; }
    const std::vector<std::string>& privileges() const { return privileges_; }

private:
    void ensurePicture();

    theme::ImageWithRibbon* block_ = nullptr;
    ui::Label* caption_ = nullptr;
    ui::LayoutGroup* rows_ = nullptr;
    std::vector<std::string> privileges_;
};

}  // namespace qx::market
