#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <string>

#include "market/view/MarketViewContext.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::theme {
class ImageWithRibbon;
}

namespace qx::market {

struct MarketViewServices;

// Invites the player to earn chips on the offer wall: the reward in chips and the
// button that opens the wall.
class PopupBenefitOfferWallView final : public theme::BasePopupView {
public:
    static constexpr const char* BUTTON_GET_TRIGGERED = "button_get_triggered";
    static constexpr double WIDTH_SHP = 110;
    static constexpr double HEIGHT_SHP = 84;
    static constexpr double BLOCK_SHARE = 0.45;
    static constexpr double CHIPS_ICON_SHIFT = 8;

    explicit PopupBenefitOfferWallView(const theme::PopupEnvironment& environment);
    ~PopupBenefitOfferWallView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupBenefitOfferWallView, BasePopupView, BasePopup>();
    }

    // The market textures of the chips picture.
    void setContext(const MarketViewContext& context);
    // The second text and the chips block's amount.
    void setAmountText(const std::string& value);

    theme::ImageWithRibbon& chipsBlock() const { return *chips_; }
    ui::Label& firstText() const { return *text1_; }
    ui::Label& secondText() const { return *text2_; }
    ui::Button& getButton() const { return *get_; }

    void onStart() override;
    void onStop() override;

private:
    std::string phrase(const char* key) const;

    MarketViewContext context_;
    theme::ImageWithRibbon* chips_ = nullptr;
    ui::Label* text1_ = nullptr;
    ui::Label* text2_ = nullptr;
    ui::Button* get_ = nullptr;
    sigc::connection tap_;
};

// The second of the first lobby popups: the offer-wall popup while the offer wall is
// available and the maintenance popup is not open. It completes at once.
class ShowPopupBenefitOfferWallCommand {
public:
    explicit ShowPopupBenefitOfferWallCommand(std::shared_ptr<MarketViewServices> services);
    void execute(const std::function<void(bool success)>& done);

private:
    std::shared_ptr<MarketViewServices> s_;
};

}  // namespace qx::market
