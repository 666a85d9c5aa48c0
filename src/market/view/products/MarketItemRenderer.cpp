/*
 * Builds a product card, lays it out, runs its countdown and turns a press into a product event.
 * Most setters just store a value and mark the card stale; draw then commits new data, adds or
 * removes the optional parts, positions them all and scales the face. Subclasses hook in through
 * commitData, layOutExtras and onTimerTick, so the order of steps in draw is what they depend on.
 * Touches are followed one finger at a time, and the event carries a shared pointer to the
 * product.
 */
#include "market/view/products/MarketItemRenderer.h"

#include <cmath>
#include <cstdio>

#include "base/market/MarketProductModel.h"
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

// The second argument lets the event bubble, so a parent of the card can listen for it.
ProductItemEvent::ProductItemEvent(std::shared_ptr<app::MarketProductModel> product)
    : events::Event(MarketItemRenderer::PRODUCT_ITEM_TRIGGERED, true), product_(std::move(product)) {}

// The copy shares the same product object; the product itself is not duplicated.
std::unique_ptr<events::Event> ProductItemEvent::clone() const {
    return std::make_unique<ProductItemEvent>(product_);
}

// The face hands back ownership of the part and it is dropped here, which destroys the part. A
// caller must clear its own pointer to it.
void MarketItemRenderer::removePart(scene::Node& part) {
    face_->removeChild(part);
}

// The last child is drawn on top of the others.
void MarketItemRenderer::raisePart(scene::Node& part) {
    face_->setChildIndex(part, face_->numChildren() - 1);
}

// Parts are added from back to front: backdrop, picture, price, old price, amount. The optional
// ones are left to draw, which makes them when first wanted.
MarketItemRenderer::MarketItemRenderer(const MarketViewContext& context, CardClock clock, double width,
                                       double height)
    : context_(context), clock_(std::move(clock)) {
    setSize(width, height);
    auto face = std::make_unique<scene::Container>();
    // Neither the face nor its parts take touches, so a touch lands on the card itself and reaches
    // onTouch.
    face->setTouchable(false);
    // Needed before the first addPart, which puts its part on the face.
    face_ = &addChild(std::move(face));
    touched().connect([this](scene::TouchEvent& e) { onTouch(e); });
    if (context.main) {
        backdrop_ = &addPart(context.main->getScale9Image(BACKDROP));
        backdrop_->setTouchable(false);
    }
    platform_ = &addPart(std::make_unique<ShopPlatform>(context));
    platform_->setTouchable(false);
    auto price = std::make_unique<ui::Label>();
    price->setStyleName(PRICE_STYLE);
    price->setWordWrap(true);
    price->setTouchable(false);
    price_ = &addPart(std::move(price));
    auto old = std::make_unique<theme::CrossLineLabel>();
    old->setStyleName(CROSS_STYLE);
    old->setText(" ");
    // Hidden until an old price is set: the blank's line would show on the kinds that never set one.
    old->setVisible(false);
    old->setTouchable(false);
    oldPrice_ = &addPart(std::move(old));
    auto amount = std::make_unique<theme::AmountBlock>();
    amount->setAmountLabelStyleName(AMOUNT_STYLE);
    amount->setOldAmountLabelStyleName(CROSS_STYLE);
    if (context.main) {
        amount->setBackgroundSkin(context.main->getScale9Image("shop_text_box"));
    }
    amount->setTouchable(false);
    amount_ = &addPart(std::move(amount));
}

MarketItemRenderer::~MarketItemRenderer() = default;

// Follows one press from start to end. pressId_ holds the finger that began it and is -1 when
// there is none, so a second finger on the same card is ignored.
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
    // Another object owning the touch ends the press here, so the later release of that finger
    // raises no event.
    const void* owner = tk ? tk->touchOwner(t.id) : nullptr;
    if (owner && owner != this) {
        // The row's scroller took the touch over: a drag, not a press.
        pressId_ = -1;
        setState(STATE_UP);
        return;
    }
    const scene::Point p = e.location(*this);
    // The right and bottom edges are outside: on a card 100 wide, x from 0 up to but not including
    // 100 counts.
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < actualWidth() && p.y < actualHeight();
    switch (t.phase) {
        case scene::TouchPhase::Moved:
            // Sliding off the card shows it released but keeps the press, so sliding back presses
            // it again.
            setState(inside ? STATE_DOWN : STATE_UP);
            break;
        case scene::TouchPhase::Ended:
            // The press is closed before the event goes out, because a handler may drop this card.
            // Nothing after triggerProduct may touch a member for the same reason.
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
    // The look differs only between pressed and not pressed, through the scale, so going from up
    // to disabled asks for no redraw. The view makes this compare the text and not two pointers.
    const bool redraw = state_ == STATE_DOWN || std::string_view(state) == STATE_DOWN;
    state_ = state;
    if (redraw) {
        markStale(ui::Aspect::State);
    }
}

void MarketItemRenderer::setEnabled(bool enabled) {
    ui::LayoutGroupListItemRenderer::setEnabled(enabled);
    if (!enabled) {
        // Forgets a press in progress, so lifting the finger after the card was disabled raises
        // nothing.
        pressId_ = -1;
    }
    setState(enabled ? STATE_UP : STATE_DISABLED);
}

void MarketItemRenderer::triggerProduct() {
    const auto* held = data().get<ProductPtr>();
    // The data may be missing, of another type or a null product; a tap then does nothing.
    if (!held || !*held) {
        return;
    }
    // The page may rebuild its row (and drop this card) while it handles the tap.
    ProductItemEvent event(*held);
    // The event lives on the stack with its own share of the product, so both outlast the card if
    // a handler drops it.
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

// Null when the data holds no product. The pointer is borrowed from the card's data, so it must
// not be kept beyond a change of that data.
const app::MarketProductModel* MarketItemRenderer::product() const {
    const auto* held = data().get<ProductPtr>();
    return held ? held->get() : nullptr;
}

// Sets the wish alone; the label appears or goes at the next draw.
void MarketItemRenderer::setIsShowTimer(bool value) {
    if (value != showTimer_) {
        showTimer_ = value;
        markStale(ui::Aspect::Layout);
    }
}

void MarketItemRenderer::setOldPriceLabelText(std::string text) {
    oldPriceText_ = std::move(text);
    // With no valid text the label keeps a single blank, so oldPriceText then returns " " and not
    // an empty string; isOldPriceShown tells the two cases apart.
    const bool shown = StringUtil::isTextValid(oldPriceText_);
    oldPrice_->setText(shown ? oldPriceText_ : std::string(" "));
    // A blank would still draw its line.
    oldPrice_->setVisible(shown);
    markStale(ui::Aspect::Layout);
}

// A text that is not valid takes the caption off at the next draw.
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
        // Lets draw build the icon image once per change. The flag stays set while there is no
        // ribbon, so an icon given early is applied when the ribbon appears.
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
bool MarketItemRenderer::isOldPriceShown() const {
    return oldPrice_->visible();
}
const std::string& MarketItemRenderer::amountText() const {
    return amount_->amount();
}
const std::string& MarketItemRenderer::oldAmountText() const {
    return amount_->oldAmount();
}
const std::string& MarketItemRenderer::timerText() const {
    static const std::string none;
    // Empty until draw has placed the label, even if a tick has already worked out the text.
    return timer_ ? timerText_ : none;
}
bool MarketItemRenderer::isTimerShown() const {
    // Tells what the last draw placed, whereas isShowTimer tells what was asked for.
    return timer_ != nullptr;
}
bool MarketItemRenderer::isRibbonShown() const {
    return ribbon_ != nullptr;
}

void MarketItemRenderer::commitPack(const app::MarketProductModel& product) {
    setPriceLabelText(product.priceToString());
    setAmount(amountOf(product.currency().amount()));
    // Without a callback the picture is left as it was.
    if (iconTextureCallback_) {
        setIconTexture(iconTextureCallback_(product));
    }
}

// A card can be given another product, so the countdown and the optional texts of the former one
// are cleared before the new pack is filled in. Subclasses that call this add their own values
// afterwards.
void MarketItemRenderer::commitData() {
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

// Needs setIsShowTimer(true) beforehand: without it the text is worked out once and no interval is
// started.
void MarketItemRenderer::startDateTimer(double endDateTime) {
    endDate_ = endDateTime;
    ticks_.clear();
    // Without a loop or a server clock there is no countdown; a former one has already been
    // stopped above.
    if (!clock_.runtime || !clock_.serverNow) {
        return;
    }
    // Ticks at once, so the first draw has a text and need not wait a second.
    onTimerTick(endDate_ - clock_.serverNow());
    // Read after the first tick on purpose, since an override of onTimerTick may turn the flag off
    // when the time is up.
    if (showTimer_) {
        ticks_ = runtime::ScopedTimer(*clock_.runtime, clock_.runtime->setInterval(1000, [this] {
            // The rest is worked out anew from the server clock on each tick, so late ticks do not
            // add up to an error.
            onTimerTick(endDate_ - clock_.serverNow());
        }));
    }
}

void MarketItemRenderer::stopDateTimer() {
    ticks_.clear();
}

// Does not stop by itself: past the end the text stays at 00:00:00 until stopDateTimer or an
// override ends the ticking.
void MarketItemRenderer::onTimerTick(double left) {
    timerText_ = formatTimeOfDayUTC(left);
    if (timer_) {
        timer_->setText(timerText_);
    }
}

void MarketItemRenderer::draw() {
    // Has to come first: committing changes the texts and flags that decide below which parts are
    // present.
    if (isStale(ui::Aspect::Data)) {
        commitData();
    }
    const double w = actualWidth(), h = actualHeight();
    // The parts that come and go with their settings.
    const auto place = [this](auto*& part, auto& parked, bool wanted, auto make) {
        // A removed part is parked, not destroyed, so showing it again reuses the same object and
        // make runs just for the first showing. While the part is shown the face owns it and the
        // parked pointer is empty.
        if (wanted && !part) {
            if (!parked) {
                parked = make();
            }
            part = &face_->addChild(std::move(parked));
        } else if (!wanted && part) {
            using T = std::remove_reference_t<decltype(*part)>;
            // The face returns ownership as a plain node; the cast back is valid because the part
            // was added as this very type.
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
    // The caption is made with no text or size; both are given further down on each draw.
    place(header_, parkedHeader_, StringUtil::isTextValid(headerText_),
          [this] { return std::make_unique<MarketItemHeader>(context_); });
    place(timer_, parkedTimer_, showTimer_, [] {
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(PRICE_STYLE);
        // Made 1 by 1 and stretched to the card's width once the label has been measured.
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
    // Measured before its height is used. On a card 200 high, a price 24 high goes to y 174, which
    // leaves 2 below it.
    price_->validate();
    price_->setPosition(0, h - price_->actualHeight() - 2);
    oldPrice_->validate();
    // Starts at the middle but moves left if it would run over the edge. On a card 150 wide, a
    // label 50 wide starts at 75 and one 90 wide at 60.
    const double oldX = std::min(w / 2, w - oldPrice_->actualWidth());
    oldPrice_->setPosition(oldX, price_->y() - oldPrice_->actualHeight());
    amount_->setSize(w, h * 0.2);
    // Keeps 30 free below the block: on a card 200 high it is 40 high and starts at y 130.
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
        // Right-aligned, its lower edge 5 above the amount block, so the block must be positioned
        // first.
        ribbon_->setPosition(w - ribbon_->actualWidth(), amount_->y() - 5 - ribbon_->actualHeight());
    }
    // Leaves the outermost unit to the border: a caption on a bordered card 150 wide is 148 wide
    // and starts at 1.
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
        // The caption is 0.15 of the height, so this lies just below it: y 35 on a card 200 high.
        // The place is the same without a caption.
        timer_->setPosition(0, h * 0.15 + 5);
    }
    if (border_) {
        border_->setSize(w, h);
        border_->setTint(scene::Color::rgb(borderColor_));
        // Optional parts join the face at the end of its list, so the border is raised again on
        // each draw to stay above them.
        raisePart(*border_);
    }
    // Runs after the common parts are placed, because overrides read their positions and raise
    // extras above the border.
    layOutExtras();
    const double scale = getCurrentScale();
    face_->setScale(scale);
    // Shifts the face by half of what the scaling takes away, so it shrinks about its centre. At
    // 0.99 a card 200 by 400 moves by 1 and 2; at full scale the shift is 0.
    face_->setPosition(std::round(w * (1 - scale) / 2), std::round(h * (1 - scale) / 2));
    // Committed above, before the layout.
    ui::LayoutGroup::draw();
}

}  // namespace qx::market
