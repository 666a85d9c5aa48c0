#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "market/view/MarketViewContext.h"
#include "market/view/products/CardClock.h"
#include "market/view/products/MarketItemHeader.h"
#include "market/view/products/ShopPlatform.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Container.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "theme/ThemeConstants.h"

namespace qx::app {
class MarketProductModel;
}
namespace qx::scene {
class Image;
class Texture;
class TouchEvent;
}  // namespace qx::scene
namespace qx::theme {
class AmountBlock;
class CrossLineLabel;
class Ribbon;
}  // namespace qx::theme

namespace qx::market {

using ProductTexture = std::function<std::shared_ptr<scene::Texture>(const app::MarketProductModel&)>;

// "product_item_triggered" of a card, bubbling, with the card's product.
class ProductItemEvent final : public events::Event {
public:
    explicit ProductItemEvent(std::shared_ptr<app::MarketProductModel> product);
    const std::shared_ptr<app::MarketProductModel>& product() const { return product_; }
    std::unique_ptr<events::Event> clone() const override;

private:
    std::shared_ptr<app::MarketProductModel> product_;
};

// A card of the product pages: what a pack gives over its picture and what it costs,
// with a caption, ribbon, crossed-out old price, countdown and border by kind. A pressed
// card shrinks a little about its centre; a tap raises PRODUCT_ITEM_TRIGGERED.
class MarketItemRenderer : public ui::LayoutGroupListItemRenderer, public events::EventDispatcher {
public:
    static constexpr const char* PRODUCT_ITEM_TRIGGERED = "product_item_triggered";
    static constexpr std::uint32_t HIT_COLOR = theme::MARKET_HIT_CAPTION_COLOR;
    // Of the main set, not the lobby's: the market also opens from the table.
    static constexpr const char* BACKDROP = "gameTypeButton_calloutBg";
    static constexpr const char* STATE_UP = "up";
    static constexpr const char* STATE_DOWN = "down";
    static constexpr const char* STATE_DISABLED = "disabled";
    static constexpr const char* PRICE_STYLE = "theme_style_name_label_large_centered";
    static constexpr const char* AMOUNT_STYLE = "theme_style_name_label_giant_gold_centered";
    static constexpr const char* CROSS_STYLE = "style_name_default_cross_line_label";

    MarketItemRenderer(const MarketViewContext& context, CardClock clock, double width, double height);
    ~MarketItemRenderer() override;

    void setIconTextureCallback(ProductTexture callback) { iconTextureCallback_ = std::move(callback); }
    const app::MarketProductModel* product() const;

    bool isShowTimer() const { return showTimer_; }
    void setIsShowTimer(bool value);
    void setOldPriceLabelText(std::string text);
    void setHeaderText(std::string text);
    void setHeaderBackGroundColor(std::uint32_t rgb);
    void setRibbonText(std::string text);
    void setRibbonColorBackGround(std::uint32_t rgb);
    std::uint32_t ribbonColorBackGround() const { return ribbonColor_; }
    void setRibbonIcon(std::shared_ptr<scene::Texture> icon);
    const std::shared_ptr<scene::Texture>& ribbonIcon() const { return ribbonIcon_; }
    void setRibbonTextStyleName(std::string name);
    const std::string& ribbonTextStyleName() const { return ribbonStyle_; }
    void setBorderColor(std::uint32_t rgb);
    void setIsBorderEnabled(bool value);
    void setPriceLabelText(const std::string& text);
    void setAmount(const std::string& text);
    void setOldAmount(const std::string& text);
    void setIconTexture(std::shared_ptr<scene::Texture> texture);
    void setIconFilter(IconFilter filter);
    void setIconColor(std::uint32_t rgb);
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double scale);
    // "up", "down" while pressed, "disabled" while not enabled.
    const std::string& currentState() const { return state_; }
    void setEnabled(bool enabled) override;
    // The scale the card is drawn at in its current state.
    double getCurrentScale() const;

    // Parts, for the kinds and for tests.
    const std::string& priceText() const;
    const std::string& oldPriceText() const;
    bool isOldPriceShown() const;
    const std::string& amountText() const;
    const std::string& oldAmountText() const;
    const std::string& headerText() const { return headerText_; }
    std::uint32_t headerColor() const { return headerColor_; }
    const MarketItemHeader* header() const { return header_; }
    const std::string& ribbonText() const { return ribbonText_; }
    bool isBorderEnabled() const { return borderEnabled_; }
    const std::string& timerText() const;
    bool isTimerShown() const;
    bool isRibbonShown() const;
    const theme::Ribbon* ribbon() const { return ribbon_; }
    const scene::Image* backdrop() const { return backdrop_; }
    ShopPlatform& platform() const { return *platform_; }
    // What the parts are drawn on: scaled while the card is pressed.
    const scene::Container& face() const { return *face_; }

protected:
    void commitData() override;
    void draw() override;
    virtual void layOutExtras() {}
    void startDateTimer(double endDateTime);
    void stopDateTimer();
    virtual void onTimerTick(double left);
    const MarketViewContext& context() const { return context_; }
    const CardClock& clock() const { return clock_; }
    // The price, the amount and the picture of a regular pack.
    void commitPack(const app::MarketProductModel& product);
    // An amount in the current language's number format, shortened beyond 10 digits.
    std::string amountOf(double amount) const { return context_.number(amount, 10); }
    // The card's parts live on its face.
    template <class T>
    T& addPart(std::unique_ptr<T> part);
    void removePart(scene::Node& part);
    void raisePart(scene::Node& part);

    MarketViewContext context_;
    CardClock clock_;
    ProductTexture iconTextureCallback_;
    scene::Container* face_ = nullptr;
    scene::Image* backdrop_ = nullptr;
    ShopPlatform* platform_ = nullptr;
    ui::Label* price_ = nullptr;
    theme::CrossLineLabel* oldPrice_ = nullptr;
    theme::AmountBlock* amount_ = nullptr;
    theme::Ribbon* ribbon_ = nullptr;
    MarketItemHeader* header_ = nullptr;
    ui::Label* timer_ = nullptr;
    scene::Image* border_ = nullptr;

private:
    void onTouch(scene::TouchEvent& event);
    void setState(const char* state);
    void triggerProduct();

    std::unique_ptr<theme::Ribbon> parkedRibbon_;
    std::unique_ptr<MarketItemHeader> parkedHeader_;
    std::unique_ptr<ui::Label> parkedTimer_;
    std::unique_ptr<scene::Image> parkedBorder_;
    std::string headerText_, ribbonText_, oldPriceText_, timerText_;
    std::string ribbonStyle_ = "theme_style_name_label_large";
    std::shared_ptr<scene::Texture> ribbonIcon_;
    bool ribbonIconChanged_ = false;
    std::uint32_t headerColor_ = theme::NO_TINT, ribbonColor_ = theme::NO_TINT, borderColor_ = theme::NO_TINT;
    double scaleWhenDown_ = 0.99;
    std::string state_ = STATE_UP;
    int pressId_ = -1;
    bool showTimer_ = false;
    bool borderEnabled_ = false;
    double endDate_ = 0;
    runtime::ScopedTimer ticks_;
};

template <class T>
T& MarketItemRenderer::addPart(std::unique_ptr<T> part) {
    return face_->addChild(std::move(part));
}

}  // namespace qx::market
