/*
 * Builds the offer-wall popup, with a column of the chips block and two texts above a button at
 * the bottom edge, and opens it when the wall can be used. The constructor makes the layout and
 * the fixed texts. The picture and the reward come later, through setContext() and then
 * setAmountText(), in that order because the second takes its phrase from the stored context. A
 * tap on the button leaves the view as an event, so the view itself never calls the offer wall.
 */
#include "market/view/popupBenefitOfferWall/PopupBenefitOfferWallView.h"

#include "core/locale/ILocaleUtil.h"
#include "device/ads/OfferWall.h"
#include "market/view/MarketViewServices.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/ImageWithRibbon.h"
#include "theme/notices/PopupTechnicalWorksView.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupLayouts.h"
#include "theme/popups/PopupManager.h"

namespace qx::market {

namespace {
// A share of the chips block's side, while the next one is a share of the popup's width: 110 *
// 0.25 makes the button 27.5 shp wide.
constexpr double kPictureShare = 0.5;
constexpr double kGetButtonShare = 0.25;
constexpr double kColumnGap = 4;
}  // namespace

PopupBenefitOfferWallView::PopupBenefitOfferWallView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    auto& area = addAnchoredContent();

    auto column = theme::makePopupColumn(kColumnGap);
    column->setWidth(mainContentWidth());
    auto top = std::make_shared<ui::AnchorLayoutData>();
    top->top = 0;
    top->horizontalCenter = 0;
    column->setLayoutData(top);
    auto& texts = area.addChild(std::move(column));

    const double side = mainContentHeight() * BLOCK_SHARE;
    auto chips = std::make_unique<theme::ImageWithRibbon>(*environment.assets);
    chips->setSize(side, side);
    chips->setIsAmountBlockShowed(true);
    chips->setIconOffsetY(CHIPS_ICON_SHIFT);
    chips_ = &texts.addChild(std::move(chips));

    // Makes both labels the same way and stores each through the address of its member. The order
    // of the pairs is the order on screen; the second label has no text until setAmountText().
    for (auto [label, style] : {std::pair{&text1_, "theme_style_name_label_large_centered"},
                                std::pair{&text2_, "theme_style_name_label_giant_gold_centered"}}) {
        auto made = std::make_unique<ui::Label>();
        made->setStyleName(style);
        made->setWordWrap(true);
        made->setWidth(mainContentWidth());
        *label = &texts.addChild(std::move(made));
    }
    // Goes through the environment's locale, because the market context is still empty during
    // construction.
    text1_->setText(phrase("popups.benefitOfferWall.text1"));

    auto get = std::make_unique<theme::ExtendedButton>();
    get->setStyleName("theme_style_name_button_action_green");
    get->setWidth(environment.shp(WIDTH_SHP) * kGetButtonShare);
    get->setLabel(phrase("popups.benefitOfferWall.buttonGet"));
    auto bottom = std::make_shared<ui::AnchorLayoutData>();
    bottom->bottom = 0;
    bottom->horizontalCenter = 0;
    get->setLayoutData(bottom);
    get_ = &area.addChild(std::move(get));
}

PopupBenefitOfferWallView::~PopupBenefitOfferWallView() = default;

// Without a locale the key itself is shown.
std::string PopupBenefitOfferWallView::phrase(const char* key) const {
    return environment().locale ? environment().locale->getPhrase(key) : std::string(key);
}

void PopupBenefitOfferWallView::setContext(const MarketViewContext& context) {
    context_ = context;
    // The icon doubles as the sign that the block is already dressed: a repeated call stores the
    // new context but keeps the first picture. A context without market textures is stored too,
    // and a later call that has them can still add the picture.
    if (!context_.market || chips_->icon()) {
        return;
    }
    chips_->setBackgroundSkin(std::make_unique<scene::Image>(context_.market->getTexture("offerBackGround")));
    auto picture = std::make_unique<theme::FittedImage>(context_.market->getTexture("market_chips_6"));
    // Half of the block's side: a block of 180 gets a picture of 90.
    const double side = chips_->explicitWidth() * kPictureShare;
    picture->setSize(side, side);
    chips_->setIcon(std::move(picture));
}

void PopupBenefitOfferWallView::setAmountText(const std::string& value) {
    // Without texts the label shows the bare key, and the amount appears only on the chips block.
    const std::string text = context_.texts
                                 ? context_.texts->getPhrase("popups.benefitOfferWall.text2", value)
                                 : std::string("popups.benefitOfferWall.text2");
    text2_->setText(text);
    chips_->setAmountText(value);
}

void PopupBenefitOfferWallView::onStart() {
    BasePopupView::onStart();
    // Connected on start and cut in onStop(), so a popup that is stopped and started again sends
    // one event for a tap, not two.
    tap_ = get_->triggered().connect([this] {
        events::Event e{BUTTON_GET_TRIGGERED};
        dispatchEvent(e);
    });
}

void PopupBenefitOfferWallView::onStop() {
    BasePopupView::onStop();
    tap_.disconnect();
}

// ---- ShowPopupBenefitOfferWallCommand

ShowPopupBenefitOfferWallCommand::ShowPopupBenefitOfferWallCommand(
    std::shared_ptr<MarketViewServices> services)
    : s_(std::move(services)) {}

void ShowPopupBenefitOfferWallCommand::execute(const std::function<void(bool success)>& done) {
    const auto popups = s_->popups.lock();
    if (s_->offerWall && s_->offerWall->isAvailable() && popups &&
        !popups->isPopupShowing(theme::PopupClass::of<theme::PopupTechnicalWorksView>())) {
        popups->showPopup(theme::PopupClass::of<PopupBenefitOfferWallView>());
    }
    // True also when nothing was opened, so the result does not tell whether the popup is on
    // screen.
    done(true);
}

}  // namespace qx::market
