#pragma once

#include <memory>
#include <string>

#include "market/model/MarketProducts.h"
#include "market/view/components/OfferPopupView.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/Mediator.h"

namespace qx {
class DateTimer;
}

namespace qx::market {

struct MarketViewServices;

// The running special offer: what the pack gives with its bonus, the discount, the
// old price crossed out, the price on the buy button and the time left.
class PopupBenefitView final : public OfferPopupView {
public:
    static constexpr double BLOCK_SHARE = 0.6;
    static constexpr double PACK_ICON_SHIFT = 8;
    static constexpr double PLUS_SCALE = 2;

    explicit PopupBenefitView(const theme::PopupEnvironment& environment);
    ~PopupBenefitView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupBenefitView, OfferPopupView, BasePopupView, BasePopup>();
    }

    void setIconTextureName(const std::string& name);
    void setAmountText(const std::string& text);
    void setSaleText(const std::string& text);
    void setRibbonText(const std::string& text);
    void setIsRibbonShowed(bool showed);
    // Adds the "+" and the bonus block, once per popup; a pooled popup opened again for
    // a pack without a bonus hides them.
    void showBonusIcon();
    void hideBonusIcon();
    void setBonusIconTextureName(const std::string& name);
    void setBonusAmountText(const std::string& text);

    theme::ImageWithRibbon& packBlock() const { return *pack_; }
    // None until shown, and while hidden.
    theme::ImageWithRibbon* bonusBlock() const { return bonus_ && !parkedBonus_ ? bonus_ : nullptr; }
    const std::string& iconTextureName() const { return iconName_; }
    const std::string& bonusIconTextureName() const { return bonusIconName_; }

private:
    ui::LayoutGroup* row_ = nullptr;
    theme::ImageWithRibbon* pack_ = nullptr;
    theme::ImageWithRibbon* bonus_ = nullptr;
    ui::Label* plus_ = nullptr;
    // Out of the row while hidden.
    std::unique_ptr<scene::Node> parkedPlus_, parkedBonus_;
    std::string iconName_, bonusIconName_;
};

// The third of the first lobby popups: the running special offer once the market is
// ready, unless the maintenance popup is open. It does not wait for the popup to close.
class ShowPopupBenefitCommand {
public:
    explicit ShowPopupBenefitCommand(std::shared_ptr<MarketViewServices> services);
    void execute(std::function<void(bool success)> done);

private:
    std::shared_ptr<MarketViewServices> s_;
};

// Opens the special-offer popup with its product (the lobby's banner).
void showPopupBenefit(const MarketViewServices& services, const ProductPtr& product);

// "-27%": the saving cut toward zero; empty without an old price.
std::string saleTextOf(const app::MarketProductModel& product);

}  // namespace qx::market
