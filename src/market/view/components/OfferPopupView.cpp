/*
 * Builds the frame that the offer popups share and turns a tap on the buy button into an
 * ON_BUTTON_BUY event. The constructor hangs two columns in the content area and keeps plain
 * pointers to the controls, which the view tree owns. The setters then fill those controls, while
 * the block helpers make and dress the picture blocks. The block pictures need the market
 * textures, so the context has to be set before them.
 */
#include "market/view/components/OfferPopupView.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/CrossLineLabel.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/ImageWithRibbon.h"
#include "theme/controls/TimerView.h"
#include "theme/popups/PopupLayouts.h"

namespace qx::market {

namespace {
// The pack picture's share of its block.
constexpr double kPictureShare = 0.5;
// The buy button's share of the popup's width.
constexpr double kBuyButtonShare = 0.25;

// NAN leaves a side unpinned: (0, NAN, NAN, 0) holds the timer column at the bottom left and (NAN,
// 0, NAN, 0) the prices at the bottom right.
std::shared_ptr<ui::AnchorLayoutData> anchored(double left, double right, double top, double bottom) {
    auto data = std::make_shared<ui::AnchorLayoutData>();
    data->left = left;
    data->right = right;
    data->top = top;
    data->bottom = bottom;
    return data;
}
}  // namespace

OfferPopupView::OfferPopupView(const theme::PopupEnvironment& environment, const char* timerHeadKey)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    content_ = &addAnchoredContent();

    auto timerColumn = theme::makePopupColumn(TIMER_HEAD_GAP);
    timerColumn->setLayoutData(anchored(0, NAN, NAN, 0));
    auto& column = content_->addChild(std::move(timerColumn));
    auto head = std::make_unique<ui::Label>();
    head->setStyleName("theme_style_name_label_large_centered");
    // The context is still empty during construction, so this text comes from the environment's
    // locale. Handing over the context later does not set it again.
    head->setText(phrase(timerHeadKey));
    timerHead_ = &column.addChild(std::move(head));
    auto timer = std::make_unique<theme::TimerView>(*environment.assets);
    timer->setSize(TIMER_WIDTH, TIMER_HEIGHT);
    timer->setLabelsStyleName("theme_style_name_label_large");
    timer_ = &column.addChild(std::move(timer));

    auto priceLayout = std::make_shared<ui::VerticalLayout>();
    priceLayout->setGap(PRICE_GAP);
    priceLayout->setHorizontalAlign(ui::HorizontalAlign::Right);
    auto priceColumn = std::make_unique<ui::LayoutGroup>();
    priceColumn->setLayout(priceLayout);
    priceColumn->setLayoutData(anchored(NAN, 0, NAN, 0));
    auto& prices = content_->addChild(std::move(priceColumn));
    auto old = std::make_unique<theme::CrossLineLabel>();
    old->setStyleName("style_name_default_cross_line_label");
    // A blank keeps the line's height while there is no old price.
    old->setText(" ");
    oldPrice_ = &prices.addChild(std::move(old));
    auto buy = std::make_unique<theme::ExtendedButton>();
    buy->setStyleName("theme_style_name_button_action_green");
    buy->setWidth(environment.shp(WIDTH_SHP) * kBuyButtonShare);
    buy_ = &prices.addChild(std::move(buy));
}

OfferPopupView::~OfferPopupView() = default;

// The context's texts come first, then the environment's locale; with neither, the key itself is
// shown.
std::string OfferPopupView::phrase(const char* key) const {
    if (context_.texts) {
        return context_.texts->getPhrase(key);
    }
    return environment().locale ? environment().locale->getPhrase(key) : std::string(key);
}

void OfferPopupView::setOldPrice(const std::string& text) {
    oldPrice_->setText(text.empty() ? " " : text);
}

void OfferPopupView::setPrice(const std::string& text) {
    buy_->setLabel(text);
}

void OfferPopupView::setTimeUTC(std::int64_t milliseconds) {
    timer_->setTimeUTC(milliseconds);
}

void OfferPopupView::onStart() {
    BasePopupView::onStart();
    // The handler captures this, so the connection lasts only until onStop. Each start needs its
    // stop: tap_ holds a single connection, and assigning a new one does not disconnect the old.
    tap_ = buy_->triggered().connect([this] {
        events::Event e{ON_BUTTON_BUY};
        dispatchEvent(e);
    });
}

void OfferPopupView::onStop() {
    BasePopupView::onStop();
    tap_.disconnect();
}

std::unique_ptr<theme::ImageWithRibbon> OfferPopupView::makeBlock(double side) const {
    auto block = std::make_unique<theme::ImageWithRibbon>(*environment().assets);
    block->setSize(side, side);
    block->setRibbonTextStyleName(RIBBON_STYLE);
    return block;
}

// Without the market textures the block stays as it is. The background is made once and kept,
// while each call replaces the picture.
void OfferPopupView::setBlockPicture(theme::ImageWithRibbon& block, const std::string& textureName) const {
    if (!context_.market) {
        return;
    }
    if (!block.backgroundSkin()) {
        block.setBackgroundSkin(
            std::make_unique<scene::Image>(context_.market->getTexture(BLOCK_BACKGROUND)));
    }
    auto picture = std::make_unique<theme::FittedImage>(context_.market->getTexture(textureName));
    // Reads the explicit width, so the block must have been sized before, as makeBlock does: a
    // side of 200 gives a picture of 100.
    const double side = block.explicitWidth() * kPictureShare;
    picture->setSize(side, side);
    block.setIcon(std::move(picture));
}

}  // namespace qx::market
