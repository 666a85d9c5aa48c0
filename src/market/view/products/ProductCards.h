#pragma once

#include <sigc++/connection.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "market/view/MarketViewContext.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/IRuntime.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/ListItemRenderer.h"

namespace qx::app {
class MarketProductModel;
}
namespace qx::device {
class AdsMarketProduct;
}
namespace qx::scene {
class Container;
class Image;
class Quad;
class Texture;
class TouchEvent;
}  // namespace qx::scene
namespace qx::ui {
class Label;
}
namespace qx::theme {
class AmountBlock;
class CrossLineLabel;
class FittedImage;
class Ribbon;
class SaleItem;
}  // namespace qx::theme

namespace qx::market {

using ProductTexture = std::function<std::shared_ptr<scene::Texture>(const app::MarketProductModel&)>;

// The server clock a card counts down on, and the loop that ticks it.
struct CardClock {
    runtime::IRuntime* runtime = nullptr;
    std::function<double()> serverNow;
};

// "HH:mm:ss" of a span as a time of day in UTC (whole days dropped); "mm:ss" with minutes only.
std::string formatTimeOfDayUTC(double milliseconds);
std::string formatMinutesUTC(double milliseconds);

// A card's caption: a solid colour under the header picture, a centred wrapped label.
class MarketItemHeader final : public ui::LayoutGroup {
public:
    static constexpr const char* TEXTURE = "MarketItemHeaderBackground";
    static constexpr const char* LABEL_STYLE = "theme_style_name_label_large_centered";
    explicit MarketItemHeader(const MarketViewContext& context);
    void setText(const std::string& text);
    const std::string& text() const;
    void setBackgroundColor(std::uint32_t rgb);
    std::uint32_t backgroundColor() const { return color_; }

protected:
    void draw() override;

private:
    scene::Quad* solid_ = nullptr;
    scene::Image* picture_ = nullptr;
    ui::Label* label_ = nullptr;
    std::uint32_t color_ = 0xFFFFFF;
};

// How the product picture is drawn: as it is, or greyed out.
enum class IconFilter { None, Desaturate };

// The product stand: the stand picture fitted inside, the product picture centred on it,
// its centre 0.15 of its own height above the stand's middle.
class ShopPlatform final : public ui::LayoutGroup {
public:
    static constexpr const char* TEXTURE = "shop_platform";
    explicit ShopPlatform(const MarketViewContext& context);
    const std::shared_ptr<scene::Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<scene::Texture> texture);
    IconFilter iconFilter() const { return filter_; }
    void setIconFilter(IconFilter filter);
    void setIconColor(std::uint32_t rgb);
    std::uint32_t iconColor() const { return color_; }
    theme::FittedImage& product() const { return *product_; }

protected:
    void draw() override;

private:
    void showPicture();

    scene::Image* stand_ = nullptr;
    theme::FittedImage* product_ = nullptr;
    std::shared_ptr<scene::Texture> texture_;
    IconFilter filter_ = IconFilter::None;
    std::uint32_t color_ = 0xFFFFFF;
};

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
    static constexpr std::uint32_t HIT_COLOR = 0xFFA303;
    static constexpr const char* BACKDROP = "marketPopup_offerBackground";
    static constexpr const char* STATE_UP = "up";
    static constexpr const char* STATE_DOWN = "down";
    static constexpr const char* STATE_DISABLED = "disabled";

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
    std::uint32_t headerColor_ = 0xFFFFFF, ribbonColor_ = 0xFFFFFF, borderColor_ = 0xFFFFFF;
    double scaleWhenDown_ = 0.99;
    std::string state_ = STATE_UP;
    int pressId_ = -1;
    bool showTimer_ = false;
    bool borderEnabled_ = false;
    double endDate_ = 0;
    runtime::ScopedTimer ticks_;
};

// A double offer: half the amount crossed out and the "x2" ribbon in the top right corner.
class DoubleBenefitMarketItemRenderer final : public MarketItemRenderer {
public:
    static constexpr std::uint32_t CAPTION_COLOR = 0x9E2400;
    using MarketItemRenderer::MarketItemRenderer;

protected:
    void commitData() override;
    void layOutExtras() override;

private:
    scene::Image* x2_ = nullptr;
};

// The special offer: green border, sale badge, bonus ribbon and a countdown.
class BenefitMarketItemRenderer final : public MarketItemRenderer {
public:
    static constexpr std::uint32_t CAPTION_COLOR = 0x189200;
    static constexpr std::uint32_t BORDER_COLOR = 0x25E200;
    BenefitMarketItemRenderer(const MarketViewContext& context, CardClock clock, double width, double height);
    const std::string& saleText() const;

protected:
    void commitData() override;
    void layOutExtras() override;
    void onTimerTick(double left) override;

private:
    theme::SaleItem* sale_ = nullptr;
};

// The rewarded video: locked and counting down while it cools down.
class RewardVideoAdItemRenderer final : public MarketItemRenderer {
public:
    static constexpr std::uint32_t LOCKED_TINT = 0x757575;
    static constexpr const char* LOCK_ICON = "lock_icon";
    using MarketItemRenderer::MarketItemRenderer;
    ~RewardVideoAdItemRenderer() override;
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

class OfferWallItemRenderer final : public MarketItemRenderer {
public:
    static constexpr std::uint32_t CAPTION_COLOR = 0x1B4484;
    using MarketItemRenderer::MarketItemRenderer;

protected:
    void commitData() override;
};

}  // namespace qx::market
