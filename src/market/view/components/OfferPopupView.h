#pragma once

#include <sigc++/connection.h>

#include <cstdint>
#include <memory>
#include <string>

#include "market/view/MarketViewContext.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::scene {
class Texture;
}
namespace qx::theme {
class CrossLineLabel;
class FittedImage;
class ImageWithRibbon;
class TimerView;
}  // namespace qx::theme

namespace qx::market {

// What the special-offer and the VIP offer popups share: a content area over the main
// panel, the countdown with its head at the bottom left, the crossed-out old price over
// the buy button at the bottom right. The market textures come with the context, which
// the mediator hands over before it fills the popup.
class OfferPopupView : public theme::BasePopupView {
public:
    static constexpr const char* ON_BUTTON_BUY = "on_button_buy";
    static constexpr double WIDTH_SHP = 120;
    static constexpr double HEIGHT_SHP = 84;
    static constexpr double TIMER_WIDTH = 140;
    static constexpr double TIMER_HEIGHT = 30;
    static constexpr double TIMER_HEAD_GAP = 5;
    static constexpr double PRICE_GAP = 2;
    static constexpr double BLOCK_GAP = 10;
    static constexpr const char* BLOCK_BACKGROUND = "offerBackGround";
    static constexpr const char* RIBBON_STYLE = "theme_style_name_label_large_gold";

    OfferPopupView(const theme::PopupEnvironment& environment, const char* timerHeadKey);
    ~OfferPopupView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<OfferPopupView, BasePopupView, BasePopup>();
    }

    void setContext(const MarketViewContext& context) { context_ = context; }
    const MarketViewContext& context() const { return context_; }

    void setOldPrice(const std::string& text);
    void setPrice(const std::string& text);
    void setTimeUTC(std::int64_t milliseconds);

    ui::LayoutGroup& content() const { return *content_; }
    theme::TimerView& timer() const { return *timer_; }
    ui::Label& timerHead() const { return *timerHead_; }
    theme::CrossLineLabel& oldPriceLabel() const { return *oldPrice_; }
    ui::Button& buyButton() const { return *buy_; }

    void onStart() override;
    void onStop() override;

protected:
    // A picture block on the offer background with a market picture in it.
    std::unique_ptr<theme::ImageWithRibbon> makeBlock(double side) const;
    void setBlockPicture(theme::ImageWithRibbon& block, const std::string& textureName) const;
    std::string phrase(const char* key) const;

private:
    MarketViewContext context_;
    ui::LayoutGroup* content_ = nullptr;
    ui::Label* timerHead_ = nullptr;
    theme::TimerView* timer_ = nullptr;
    theme::CrossLineLabel* oldPrice_ = nullptr;
    ui::Button* buy_ = nullptr;
    sigc::connection tap_;
};

}  // namespace qx::market
