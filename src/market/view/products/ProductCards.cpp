/*
 * Draws the shop cards: a base card keeps its parts on one inner face, and the kinds fill and
 * decorate it differently. Most setters store a value and mark the card stale. draw() then commits
 * stale data, adds or parks the optional parts, lays them out, calls the kind's layOutExtras() and
 * scales the face. Labels are validated before their size is used, so the order of those steps
 * matters. Touches drive the up and down states, and a release inside the card raises an event
 * that carries the product.
 */
#include "market/view/products/ProductCards.h"

#include <cmath>
#include <cstdio>

#include "base/market/MarketProductModel.h"
#include "core/format/NumberFormatter.h"
#include "core/utils/StringUtil.h"
#include "device/ads/AdsMarketProduct.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/ViewUtil.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/AmountBlock.h"
#include "theme/controls/CrossLineLabel.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/Ribbon.h"
#include "theme/controls/SaleItem.h"
#include "theme/popups/ViewEvents.h"

namespace qx::market {

using ProductPtr = std::shared_ptr<app::MarketProductModel>;

namespace {

constexpr double kDayMs = 86'400'000;
constexpr const char* kPriceStyle = "theme_style_name_label_large_centered";
constexpr const char* kAmountStyle = "theme_style_name_label_giant_gold_centered";
constexpr const char* kCrossStyle = "style_name_default_cross_line_label";

std::shared_ptr<scene::Texture> textureOf(const ui::IAssetManager* assets, std::string_view name) {
    return assets ? assets->getTexture(name) : nullptr;
}

std::string amountOf(double amount) {
    return format::NumberFormatter::shared().format(amount, 10);
}

}  // namespace

// Negative spans count as zero, and so does NaN, because std::max keeps its first argument when
// the comparison is false. Whole days fall away: 90,061,000 ms leaves 3,661,000, which is 3661
// seconds and reads 01:01:01. Part seconds are cut, not rounded.
std::string formatTimeOfDayUTC(double milliseconds) {
    const double inDay = std::fmod(std::max(0.0, milliseconds), kDayMs);
    const auto seconds = static_cast<long long>(inDay / 1000);
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// Hours are dropped as well as days, since the minutes are taken modulo 60: 3,725,000 ms is 62
// minutes and 5 seconds, and reads 02:05.
std::string formatMinutesUTC(double milliseconds) {
    const auto seconds = static_cast<long long>(std::fmod(std::max(0.0, milliseconds), kDayMs) / 1000);
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60 % 60, seconds % 60);
    return text;
}

// ---- MarketItemHeader

MarketItemHeader::MarketItemHeader(const MarketViewContext& context) {
    solid_ = &addChild(std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(color_)));
    picture_ = &addChild(std::make_unique<scene::Image>(textureOf(context.main, TEXTURE)));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(LABEL_STYLE);
    label->setWordWrap(true);
    label->setTouchable(false);
    label_ = &addChild(std::move(label));
}

void MarketItemHeader::setText(const std::string& text) {
    label_->setText(text);
    markStale(ui::Aspect::Data);
}

const std::string& MarketItemHeader::text() const {
    return label_->text();
}

void MarketItemHeader::setBackgroundColor(std::uint32_t rgb) {
    if (rgb != color_) {
        color_ = rgb;
        solid_->setColor(scene::Color::rgb(rgb));
    }
}

void MarketItemHeader::draw() {
    const double w = actualWidth(), h = actualHeight();
    solid_->setSize(w, h);
    picture_->setSize(w, h);
    // The width is set before validate() because wrapping decides the label's height, and that
    // height centres it: a label 20 high in a caption 45 high sits at y 12.5.
    label_->setMaxWidth(w);
    label_->setWidth(w);
    label_->validate();
    label_->setPosition(0, (h - label_->actualHeight()) / 2);
    ui::LayoutGroup::draw();
}

// ---- ShopPlatform

ShopPlatform::ShopPlatform(const MarketViewContext& context) {
    stand_ = &addChild(std::make_unique<scene::Image>(textureOf(context.market, TEXTURE)));
    auto product = std::make_unique<theme::FittedImage>();
    product->setScaleMode(std::string(ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE));
    product->setTouchable(false);
    product_ = &addChild(std::move(product));
    stand_->setTouchable(false);
}

void ShopPlatform::setTexture(std::shared_ptr<scene::Texture> texture) {
    texture_ = std::move(texture);
    showPicture();
    markStale(ui::Aspect::Data);
}

void ShopPlatform::setIconFilter(IconFilter filter) {
    if (filter != filter_) {
        filter_ = filter;
        showPicture();
    }
}

void ShopPlatform::setIconColor(std::uint32_t rgb) {
    color_ = rgb;
    product_->setColor(rgb);
}

void ShopPlatform::showPicture() {
    // The greyed variant is made once and kept with its texture.
    product_->setTexture(texture_ && filter_ == IconFilter::Desaturate ? texture_->desaturated() : texture_);
}

void ShopPlatform::draw() {
    const double w = actualWidth(), h = actualHeight();
    stand_->setScale(1);
    ui::ViewUtil::scale(*stand_, w, h * 0.35, ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
    stand_->setPosition((w - stand_->width()) / 2, h * 0.62);
    // For a 200 by 300 card the side is min(160, 135) = 135. The picture's box ends 0.15 of that
    // side, here 20.25, above the stand's middle.
    const double side = std::min(w * 0.8, h * 0.45);
    product_->setSize(side, side);
    const double standMiddle = stand_->y() + stand_->height() / 2;
    product_->setPosition((w - side) / 2, standMiddle - 0.15 * side - side);
    ui::LayoutGroup::draw();
}

// ---- MarketItemRenderer

ProductItemEvent::ProductItemEvent(std::shared_ptr<app::MarketProductModel> product)
    : events::Event(MarketItemRenderer::PRODUCT_ITEM_TRIGGERED, true), product_(std::move(product)) {}

std::unique_ptr<events::Event> ProductItemEvent::clone() const {
    return std::make_unique<ProductItemEvent>(product_);
}

// Ownership passes to the face, and the reference is good while the part stays there. The
// template's body is in this file, so the kinds that call it are compiled here too.
template <class T>
T& MarketItemRenderer::addPart(std::unique_ptr<T> part) {
    return face_->addChild(std::move(part));
}

// The face hands back ownership of the part and the result is dropped, which destroys it. The
// caller must clear its own pointer, as follow() does with lock_.
void MarketItemRenderer::removePart(scene::Node& part) {
    face_->removeChild(part);
}

// The last index is drawn on top. Parts added later would cover it again, so layouts raise their
// part on every pass.
void MarketItemRenderer::raisePart(scene::Node& part) {
    face_->setChildIndex(part, face_->numChildren() - 1);
}

MarketItemRenderer::MarketItemRenderer(const MarketViewContext& context, CardClock clock, double width,
                                       double height)
    : context_(context), clock_(std::move(clock)) {
    setSize(width, height);
    auto face = std::make_unique<scene::Container>();
    // With the face untouchable, touches land on the card itself. Only the face shrinks on a
    // press, so the bounds that onTouch() tests stay the same.
    face->setTouchable(false);
    face_ = &addChild(std::move(face));
    touched().connect([this](scene::TouchEvent& e) { onTouch(e); });
    if (context.main) {
        backdrop_ = &addPart(context.main->getScale9Image(BACKDROP));
        backdrop_->setTouchable(false);
    }
    platform_ = &addPart(std::make_unique<ShopPlatform>(context));
    platform_->setTouchable(false);
    auto price = std::make_unique<ui::Label>();
    price->setStyleName(kPriceStyle);
    price->setWordWrap(true);
    price->setTouchable(false);
    price_ = &addPart(std::move(price));
    auto old = std::make_unique<theme::CrossLineLabel>();
    old->setStyleName(kCrossStyle);
    old->setText(" ");
    old->setTouchable(false);
    oldPrice_ = &addPart(std::move(old));
    auto amount = std::make_unique<theme::AmountBlock>();
    amount->setAmountLabelStyleName(kAmountStyle);
    amount->setOldAmountLabelStyleName(kCrossStyle);
    if (context.main) {
        amount->setBackgroundSkin(context.main->getScale9Image("shop_text_box"));
    }
    amount->setTouchable(false);
    amount_ = &addPart(std::move(amount));
}

MarketItemRenderer::~MarketItemRenderer() = default;

// Follows one finger from press to release. pressId_ holds its id, or -1 for none, so a second
// finger neither restarts nor ends the press.
void MarketItemRenderer::onTouch(scene::TouchEvent& e) {
    const scene::Touch& t = e.touch();
    if (!isEnabled()) {
        return;
    }
    if (t.phase == scene::TouchPhase::Began) {
        if (pressId_ < 0) {
            pressId_ = t.id;
            setState(STATE_DOWN);
        }
        return;
    }
    if (t.id != pressId_) {
        return;
    }
    const ui::Toolkit* tk = toolkit();
    const void* owner = tk ? tk->touchOwner(t.id) : nullptr;
    if (owner && owner != this) {
        // The row's scroller took the touch over: a drag, not a press.
        pressId_ = -1;
        setState(STATE_UP);
        return;
    }
    const scene::Point p = e.location(*this);
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < actualWidth() && p.y < actualHeight();
    switch (t.phase) {
        case scene::TouchPhase::Moved:
            // Sliding off ends the pressed look but keeps pressId_, so sliding back presses the
            // card again.
            setState(inside ? STATE_DOWN : STATE_UP);
            break;
        case scene::TouchPhase::Ended:
            // The press is cleared before the event goes out, because a listener may drop the
            // card. No member is read here after triggerProduct().
            pressId_ = -1;
            setState(STATE_UP);
            if (inside) {
                triggerProduct();
            }
            break;
        case scene::TouchPhase::Cancelled:
            pressId_ = -1;
            setState(STATE_UP);
            break;
        case scene::TouchPhase::Began:
            break;
    }
}

void MarketItemRenderer::setState(const char* state) {
    if (state_ == state) {
        return;
    }
    // Only STATE_DOWN has its own scale in getCurrentScale(), so going from up to disabled needs
    // no new layout.
    const bool redraw = state_ == STATE_DOWN || std::string_view(state) == STATE_DOWN;
    state_ = state;
    if (redraw) {
        markStale(ui::Aspect::State);
    }
}

void MarketItemRenderer::setEnabled(bool enabled) {
    ui::LayoutGroupListItemRenderer::setEnabled(enabled);
    // Forgetting the finger means that a press held while the card is disabled raises no event on
    // release, even if the card is enabled again in between.
    if (!enabled) {
        pressId_ = -1;
    }
    setState(enabled ? STATE_UP : STATE_DISABLED);
}

void MarketItemRenderer::triggerProduct() {
    const auto* held = data().get<ProductPtr>();
    if (!held || !*held) {
        return;
    }
    // The page may rebuild its row (and drop this card) while it handles the tap.
    ProductItemEvent event(*held);
    theme::announce(*this, event);
}

void MarketItemRenderer::setScaleWhenDown(double scale) {
    if (scale != scaleWhenDown_) {
        scaleWhenDown_ = scale;
        markStale(ui::Aspect::State);
    }
}

double MarketItemRenderer::getCurrentScale() const {
    return state_ == STATE_DOWN ? scaleWhenDown_ : 1.0;
}

// The pointer is borrowed from the card's data, so use it only while that data stays. It is null
// both when the data is of another type and when it holds an empty pointer.
const app::MarketProductModel* MarketItemRenderer::product() const {
    const auto* held = data().get<ProductPtr>();
    return held ? held->get() : nullptr;
}

// Only records the wish. The label is added or parked in the next draw(), so isTimerShown() can
// lag behind isShowTimer().
void MarketItemRenderer::setIsShowTimer(bool value) {
    if (value != showTimer_) {
        showTimer_ = value;
        markStale(ui::Aspect::Layout);
    }
}

void MarketItemRenderer::setOldPriceLabelText(std::string text) {
    oldPriceText_ = std::move(text);
    const bool shown = StringUtil::isTextValid(oldPriceText_);
    oldPrice_->setText(shown ? oldPriceText_ : std::string(" "));
    // A blank would still draw its line.
    oldPrice_->setVisible(shown);
    markStale(ui::Aspect::Layout);
}

void MarketItemRenderer::setHeaderText(std::string text) {
    headerText_ = std::move(text);
    markStale(ui::Aspect::Layout);
}

void MarketItemRenderer::setHeaderBackGroundColor(std::uint32_t rgb) {
    headerColor_ = rgb;
    markStale(ui::Aspect::Layout);
}

void MarketItemRenderer::setRibbonText(std::string text) {
    ribbonText_ = std::move(text);
    markStale(ui::Aspect::Layout);
}

void MarketItemRenderer::setRibbonColorBackGround(std::uint32_t rgb) {
    ribbonColor_ = rgb;
    markStale(ui::Aspect::Layout);
}

void MarketItemRenderer::setRibbonIcon(std::shared_ptr<scene::Texture> icon) {
    if (icon != ribbonIcon_) {
        ribbonIcon_ = std::move(icon);
        // The flag stays set until a draw() finds a ribbon to put the icon on, so an icon set
        // while the ribbon is off the card is not lost.
        ribbonIconChanged_ = true;
        markStale(ui::Aspect::Layout);
    }
}

void MarketItemRenderer::setRibbonTextStyleName(std::string name) {
    if (name != ribbonStyle_) {
        ribbonStyle_ = std::move(name);
        markStale(ui::Aspect::Layout);
    }
}

void MarketItemRenderer::setBorderColor(std::uint32_t rgb) {
    borderColor_ = rgb;
    markStale(ui::Aspect::Layout);
}

void MarketItemRenderer::setIsBorderEnabled(bool value) {
    borderEnabled_ = value;
    markStale(ui::Aspect::Layout);
}

void MarketItemRenderer::setPriceLabelText(const std::string& text) {
    price_->setText(text);
}

void MarketItemRenderer::setAmount(const std::string& text) {
    amount_->setAmount(text);
}

void MarketItemRenderer::setOldAmount(const std::string& text) {
    amount_->setOldAmount(text);
}

void MarketItemRenderer::setIconTexture(std::shared_ptr<scene::Texture> texture) {
    platform_->setTexture(std::move(texture));
}

void MarketItemRenderer::setIconFilter(IconFilter filter) {
    platform_->setIconFilter(filter);
}

void MarketItemRenderer::setIconColor(std::uint32_t rgb) {
    platform_->setIconColor(rgb);
}

const std::string& MarketItemRenderer::priceText() const {
    return price_->text();
}
const std::string& MarketItemRenderer::oldPriceText() const {
    return oldPrice_->text();
}
const std::string& MarketItemRenderer::amountText() const {
    return amount_->amount();
}
const std::string& MarketItemRenderer::oldAmountText() const {
    return amount_->oldAmount();
}
const std::string& MarketItemRenderer::timerText() const {
    // The method returns a reference, so a card without a timer label answers with this static
    // empty string, not with the last countdown text.
    static const std::string none;
    return timer_ ? timerText_ : none;
}
bool MarketItemRenderer::isTimerShown() const {
    return timer_ != nullptr;
}
bool MarketItemRenderer::isRibbonShown() const {
    return ribbon_ != nullptr;
}

void MarketItemRenderer::commitPack(const app::MarketProductModel& product) {
    setPriceLabelText(product.priceToString());
    setAmount(amountOf(product.currency().amount()));
    if (iconTextureCallback_) {
        setIconTexture(iconTextureCallback_(product));
    }
}

void MarketItemRenderer::commitData() {
    // The card may have shown another product before, so its countdown, old amount, old price and
    // ribbon are cleared before the new one is read.
    stopDateTimer();
    setOldAmount("");
    setOldPriceLabelText("");
    setIsShowTimer(false);
    setRibbonText("");
    const auto* item = product();
    if (!item) {
        setHeaderText("");
        return;
    }
    commitPack(*item);
    setHeaderText(item->isHit() ? context_.phrase("popups.market.hit") : std::string());
    setHeaderBackGroundColor(HIT_COLOR);
}

// Takes the end as milliseconds on the server clock. setIsShowTimer(true) has to come first, or
// the text is set once and no interval starts. Without a runtime or a clock nothing ticks.
void MarketItemRenderer::startDateTimer(double endDateTime) {
    endDate_ = endDateTime;
    ticks_.clear();
    if (!clock_.runtime || !clock_.serverNow) {
        return;
    }
    // The first tick runs at once, so the text is ready before the first interval passes. A kind
    // may end the countdown in that tick by clearing showTimer_, hence the check after it.
    onTimerTick(endDate_ - clock_.serverNow());
    if (showTimer_) {
        ticks_ = runtime::ScopedTimer(*clock_.runtime, clock_.runtime->setInterval(1000, [this] {
            // The remainder is worked out anew from the end date, so late ticks do not add up to a
            // drift.
            onTimerTick(endDate_ - clock_.serverNow());
        }));
    }
}

void MarketItemRenderer::stopDateTimer() {
    ticks_.clear();
}

void MarketItemRenderer::onTimerTick(double left) {
    timerText_ = formatTimeOfDayUTC(left);
    if (timer_) {
        timer_->setText(timerText_);
    }
}

void MarketItemRenderer::draw() {
    if (isStale(ui::Aspect::Data)) {
        commitData();
    }
    const double w = actualWidth(), h = actualHeight();
    // The parts that come and go with their settings.
    const auto place = [this](auto*& part, auto& parked, bool wanted, auto make) {
        // A part is built on first use and then moves between the face and its parked pointer,
        // keeping its settings. The raw pointer is null while the part is off the face, which is
        // what the checks below rely on.
        if (wanted && !part) {
            if (!parked) {
                parked = make();
            }
            part = &face_->addChild(std::move(parked));
        } else if (!wanted && part) {
            using T = std::remove_reference_t<decltype(*part)>;
            parked.reset(static_cast<T*>(face_->removeChild(*part).release()));
            part = nullptr;
        }
    };
    place(ribbon_, parkedRibbon_, StringUtil::isTextValid(ribbonText_), [this] {
        auto ribbon = std::make_unique<theme::Ribbon>();
        if (context_.main) {
            ribbon->setBackGroundImage(context_.main->getScale9Image("ribbon"));
        }
        ribbon->setPadding(5);
        ribbon->setPaddingBottom(8);
        ribbon->setPaddingLeft(15);
        ribbon->setTouchable(false);
        return ribbon;
    });
    place(header_, parkedHeader_, StringUtil::isTextValid(headerText_),
          [this] { return std::make_unique<MarketItemHeader>(context_); });
    place(timer_, parkedTimer_, showTimer_, [] {
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(kPriceStyle);
        label->setBackgroundSkin(std::make_unique<scene::Quad>(1, 1, scene::Color{0, 0, 0, 153}));
        label->setTouchable(false);
        return label;
    });
    place(border_, parkedBorder_, borderEnabled_, [this] {
        auto border =
            context_.main ? context_.main->getScale9Image("stroke") : std::make_unique<scene::Image>();
        border->setTouchable(false);
        return border;
    });

    if (backdrop_) {
        backdrop_->setSize(w, h);
    }
    platform_->setSize(w, h);
    price_->setWidth(w);
    price_->validate();
    price_->setPosition(0, h - price_->actualHeight() - 2);
    oldPrice_->validate();
    // The old price starts at the card's middle and shifts left when it would run over the right
    // edge: on a card 200 wide, a label 130 wide gets x min(100, 70) = 70.
    const double oldX = std::min(w / 2, w - oldPrice_->actualWidth());
    oldPrice_->setPosition(oldX, price_->y() - oldPrice_->actualHeight());
    amount_->setSize(w, h * 0.2);
    // With h 300 the block is 60 high and starts at 210. The ribbon is placed from this y and ends
    // 5 above it, at 205, so the amount goes first.
    amount_->setPosition(0, h - 30 - h * 0.2);
    if (ribbon_) {
        ribbon_->setText(ribbonText_);
        ribbon_->setColorBackGround(ribbonColor_);
        ribbon_->setTextStyleName(ribbonStyle_);
        if (ribbonIconChanged_) {
            ribbonIconChanged_ = false;
            ribbon_->setIconImage(ribbonIcon_ ? std::make_unique<scene::Image>(ribbonIcon_) : nullptr);
        }
        ribbon_->validate();
        ribbon_->setPosition(w - ribbon_->actualWidth(), amount_->y() - 5 - ribbon_->actualHeight());
    }
    const double inset = borderEnabled_ ? 1 : 0;
    if (header_) {
        header_->setText(headerText_);
        header_->setBackgroundColor(headerColor_);
        header_->setSize(w - 2 * inset, h * 0.15);
        header_->setPosition(inset, inset);
    }
    if (timer_) {
        timer_->setText(timerText_);
        timer_->setWidth(w);
        timer_->validate();
        if (auto* skin = timer_->backgroundSkin()) {
            skin->setWidth(w);
        }
        timer_->setPosition(0, h * 0.15 + 5);
    }
    if (border_) {
        border_->setSize(w, h);
        border_->setTint(scene::Color::rgb(borderColor_));
        // Parts that come back from parking are added on top, so the border is raised on every
        // layout. Extras are raised after it and lie over it.
        raisePart(*border_);
    }
    // Runs once the shared parts are placed, since extras may be positioned against them. It can
    // also change the card's state, as follow() does, so the scale is read afterwards.
    layOutExtras();
    const double scale = getCurrentScale();
    face_->setScale(scale);
    // Half of the lost size goes to each side, rounded to whole units, which keeps the centre in
    // place: at 0.99 the face of a 200 by 300 card moves by 1 and 2.
    face_->setPosition(std::round(w * (1 - scale) / 2), std::round(h * (1 - scale) / 2));
    // Committed above, before the layout.
    ui::LayoutGroup::draw();
}

// ---- DoubleBenefitMarketItemRenderer

void DoubleBenefitMarketItemRenderer::commitData() {
    // Has to run first, because it clears the old amount that is set below.
    MarketItemRenderer::commitData();
    const auto* item = product();
    if (!item) {
        return;
    }
    // The product's amount is already the doubled one, so for 1000 the crossed-out amount is 500.
    setOldAmount(amountOf(item->currency().amount() * 0.5));
    if (item->isHit()) {
        setHeaderText(context().phrase("popups.market.hit"));
        setHeaderBackGroundColor(HIT_COLOR);
    } else {
        setHeaderText(context().phrase("popups.market.doubleBenefit.caption"));
        setHeaderBackGroundColor(CAPTION_COLOR);
    }
}

void DoubleBenefitMarketItemRenderer::layOutExtras() {
    if (!x2_ && context().main) {
        x2_ = &addPart(std::make_unique<scene::Image>(context().main->getTexture("ribbon_x2")));
        x2_->setTouchable(false);
    }
    if (x2_) {
        // Directly under the caption: the small ribbon would hide behind it entirely.
        x2_->setScale(0.7);
        // The caption was placed earlier in the same draw(), so its bottom edge is up to date.
        // Without a caption the ribbon starts at the top of the card.
        const double captionBottom = header_ ? header_->y() + header_->actualHeight() : 0;
        x2_->setPosition(actualWidth() - 5 - x2_->width(), captionBottom);
        raisePart(*x2_);
    }
}

// ---- BenefitMarketItemRenderer

BenefitMarketItemRenderer::BenefitMarketItemRenderer(const MarketViewContext& context, CardClock clock,
                                                     double width, double height)
    : MarketItemRenderer(context, std::move(clock), width, height) {
    setHeaderBackGroundColor(CAPTION_COLOR);
    setBorderColor(BORDER_COLOR);
    setIsBorderEnabled(true);
    // Without main assets there is no badge and sale_ stays null, which saleText(), commitData()
    // and layOutExtras() check for.
    if (context.main) {
        auto sale = std::make_unique<theme::SaleItem>(*context.main);
        sale->setTouchable(false);
        sale_ = &addPart(std::move(sale));
    }
}

const std::string& BenefitMarketItemRenderer::saleText() const {
    static const std::string none;
    return sale_ ? sale_->text() : none;
}

void BenefitMarketItemRenderer::commitData() {
    // The base commit is not called here, so a countdown and an old amount left from before are
    // cleared by hand.
    stopDateTimer();
    setOldAmount("");
    setIsShowTimer(false);
    const auto* item = product();
    if (!item) {
        return;
    }
    setHeaderText(context().phrase("popups.market.benefit.caption"));
    setHeaderBackGroundColor(CAPTION_COLOR);
    setPriceLabelText(item->priceToString());
    setAmount(amountOf(item->currency().amount()));
    setIconTexture(
        textureOf(context().market, item->currency().id() == 0 ? "market_chips_6" : "market_coins_6"));
    setOldPriceLabelText(item->hasOldPrice() ? item->oldPriceToString() : std::string());
    // Only the first bonus reaches the ribbon. Id 10 gets a phrase with the bonus amount, other
    // ids a fixed text, and no bonus empties the text so that draw() parks the ribbon.
    if (const app::Currency* bonus = item->getBonusByIndex(0)) {
        setRibbonText(bonus->id() == 10
                          ? context().phrase("popups.market.benefit.vipBonus", amountOf(bonus->amount()))
                          : std::string("+bonus"));
    } else {
        setRibbonText("");
    }
    if (sale_) {
        // The percentage is cut, not rounded, so 33.9 shows as -33%. Without an old price the text
        // is empty, and layOutExtras() hides the badge.
        sale_->setText(
            item->hasOldPrice()
                ? "-" + std::to_string(static_cast<long long>(std::trunc(item->howManyPercentHasChanged()))) +
                      "%"
                : std::string());
    }
    if (item->isExpiring()) {
        // The order matters: startDateTimer() may switch the flag off again when a second or less
        // is left, and setting it afterwards would bring the timer back.
        setIsShowTimer(true);
        startDateTimer(item->endDateMilliseconds());
    }
}

void BenefitMarketItemRenderer::onTimerTick(double left) {
    // The countdown ends with up to a second to go: 1000 ms hides the timer, while 1001 ms still
    // reads 00:00:01.
    if (left <= 1000) {
        setIsShowTimer(false);
        stopDateTimer();
        return;
    }
    MarketItemRenderer::onTimerTick(left);
}

void BenefitMarketItemRenderer::layOutExtras() {
    if (sale_) {
        sale_->validate();
        sale_->setPosition(-5, 15);
        sale_->setVisible(StringUtil::isTextValid(sale_->text()));
        raisePart(*sale_);
    }
}

// ---- RewardVideoAdItemRenderer

RewardVideoAdItemRenderer::~RewardVideoAdItemRenderer() {
    // Both slots capture this card, and the product may live on with other owners, so the
    // connections are cut before the card goes.
    enabled_.disconnect();
    timeLeft_.disconnect();
}

void RewardVideoAdItemRenderer::commitData() {
    // A card given new data must stop following the earlier product before it connects to the next
    // one.
    enabled_.disconnect();
    timeLeft_.disconnect();
    const auto* held = data().get<ProductPtr>();
    // A raw pointer borrowed from the shared one in the data. A product of another class gives
    // null, and follow() then leaves the card alone.
    held_ = held ? dynamic_cast<device::AdsMarketProduct*>(held->get()) : nullptr;
    if (!held_) {
        return;
    }
    // The slots only mark the layout stale. The time left is read in follow(), which draw()
    // reaches through layOutExtras().
    enabled_ = held_->enabledChangeSignal().connect([this] { markStale(ui::Aspect::Layout); });
    timeLeft_ = held_->timeLeftChangeSignal().connect([this] { markStale(ui::Aspect::Layout); });
    setAmount(amountOf(held_->currency().amount()));
    setIconTexture(textureOf(context().market, "market_video_icon"));
}

void RewardVideoAdItemRenderer::layOutExtras() {
    follow();
}

void RewardVideoAdItemRenderer::follow() {
    if (!held_) {
        return;
    }
    // Less than a second counts as over: 999 ms is open, while 1000 ms is locked and reads 00:01.
    // NaN also means open and needs its own test, because comparing it with 1000 gives false.
    const bool open = held_->timeLeftMilliseconds() < 1000 || std::isnan(held_->timeLeftMilliseconds());
    setTouchable(open);
    setEnabled(open);
    if (open) {
        setPriceLabelText(context().phrase("popups.market.rewardVideoAd.info"));
        setIconFilter(IconFilter::None);
        setIconColor(0xFFFFFF);
        if (lock_) {
            removePart(*lock_);
            // isLocked() reads this pointer, so clearing it reports the card as open and lets the
            // next cooldown make a new icon.
            lock_ = nullptr;
        }
        return;
    }
    setPriceLabelText(formatMinutesUTC(held_->timeLeftMilliseconds()));
    setIconFilter(IconFilter::Desaturate);
    setIconColor(LOCKED_TINT);
    if (!lock_ && context().main) {
        lock_ = &addPart(std::make_unique<scene::Image>(context().main->getTexture(LOCK_ICON)));
        lock_->setTouchable(false);
    }
    if (lock_) {
        // Placed and raised on every pass, because the card's size may have changed and newly
        // added parts go on top.
        lock_->setPosition(actualWidth() - 5 - lock_->width(), 5);
        raisePart(*lock_);
    }
}

// ---- OfferWallItemRenderer

void OfferWallItemRenderer::commitData() {
    const auto* item = product();
    if (!item) {
        return;
    }
    setPriceLabelText(context().phrase("popups.market.offerWall.info"));
    setAmount(amountOf(item->currency().amount()));
    setIconTexture(textureOf(context().market, "market_chips_6"));
    setHeaderText(context().phrase("popups.market.offerWall.caption"));
    setHeaderBackGroundColor(CAPTION_COLOR);
}

}  // namespace qx::market
