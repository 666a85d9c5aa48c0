/*
 * Lays out the special-offer popup and decides when to open it. The view is a centred row with the
 * pack block, joined on demand by a plus sign and a bonus block; its setters take finished texts
 * and texture names. The row owns the bonus nodes while they are shown, and the parked pointers
 * own them while they are hidden, so the raw pointers stay good in both states. The command waits
 * for the market to initialise, picks a benefit product and opens the popup with that product as
 * its data.
 */
#include "market/view/popupBenefit/PopupBenefitView.h"

#include <cmath>

#include "base/market/MarketProductModel.h"
#include "core/time/DateTimer.h"
#include "market/model/MarketEvent.h"
#include "market/service/MarketService.h"
#include "market/view/MarketViewServices.h"
#include "platform/runtime/Boundary.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/ImageWithRibbon.h"
#include "theme/notices/PopupTechnicalWorksView.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::market {

std::string saleTextOf(const app::MarketProductModel& product) {
    if (!product.hasOldPrice()) {
        return {};
    }
    return "-" + std::to_string(static_cast<long long>(std::trunc(product.howManyPercentHasChanged()))) + "%";
}

// ---- PopupBenefitView

PopupBenefitView::PopupBenefitView(const theme::PopupEnvironment& environment)
    : OfferPopupView(environment, "popups.superBenefit.timerHead") {
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setGap(BLOCK_GAP);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    auto row = std::make_unique<ui::LayoutGroup>();
    row->setLayout(layout);
    auto data = std::make_shared<ui::AnchorLayoutData>();
    data->top = 0;
    data->horizontalCenter = 0;
    row->setLayoutData(data);
    row_ = &content().addChild(std::move(row));
    // The block is sized from the content height: 300 gives 300 * 0.6 = 180.
    auto pack = makeBlock(content().explicitHeight() * BLOCK_SHARE);
    pack->setIsAmountBlockShowed(true);
    pack->setIconOffsetY(PACK_ICON_SHIFT);
    pack_ = &row_->addChild(std::move(pack));
}

PopupBenefitView::~PopupBenefitView() = default;

void PopupBenefitView::setIconTextureName(const std::string& name) {
    iconName_ = name;
    setBlockPicture(*pack_, name);
}

void PopupBenefitView::setAmountText(const std::string& text) {
    pack_->setAmountText(text);
}

void PopupBenefitView::setSaleText(const std::string& text) {
    pack_->setSaleText(text);
}

void PopupBenefitView::setRibbonText(const std::string& text) {
    pack_->setRibbonText(text);
}

void PopupBenefitView::setIsRibbonShowed(bool showed) {
    pack_->setIsRibbonShowed(showed);
}

// Three cases: the first call builds the nodes, a call after hideBonusIcon() puts the same nodes
// back, and a call while they are shown does nothing. The plus goes in before the bonus each time,
// which keeps the order pack, plus, bonus.
void PopupBenefitView::showBonusIcon() {
    if (!bonus_) {
        auto plus = std::make_unique<ui::Label>();
        plus->setStyleName(RIBBON_STYLE);
        plus->setText("+");
        plus->setScale(PLUS_SCALE);
        plus_ = &row_->addChild(std::move(plus));
        // Takes the pack's width, so both blocks are made with the same size.
        auto bonus = makeBlock(pack_->explicitWidth());
        bonus->setIsAmountBlockShowed(true);
        bonus_ = &row_->addChild(std::move(bonus));
        return;
    }
    if (parkedBonus_) {
        // Moving the nodes out empties the parked pointers; a null parkedBonus_ is how the other
        // methods know that the bonus is in the row.
        row_->addChild(std::move(parkedPlus_));
        row_->addChild(std::move(parkedBonus_));
    }
}

void PopupBenefitView::hideBonusIcon() {
    // Hiding before the first show, or twice in a row, changes nothing.
    if (bonus_ && !parkedBonus_) {
        // removeChild() hands the node over instead of destroying it, so plus_ and bonus_ still
        // point at live objects and the blocks keep their texts and picture.
        parkedPlus_ = row_->removeChild(*plus_);
        parkedBonus_ = row_->removeChild(*bonus_);
    }
}

void PopupBenefitView::setBonusIconTextureName(const std::string& name) {
    bonusIconName_ = name;
    // Before the first showBonusIcon() there is no block to draw on: the name is stored but no
    // picture is made, and an amount text is dropped. Callers therefore show the bonus first and
    // fill it afterwards.
    if (bonus_) {
        setBlockPicture(*bonus_, name);
    }
}

void PopupBenefitView::setBonusAmountText(const std::string& text) {
    if (bonus_) {
        bonus_->setAmountText(text);
    }
}

// ---- ShowPopupBenefitCommand

ShowPopupBenefitCommand::ShowPopupBenefitCommand(std::shared_ptr<MarketViewServices> services)
    : s_(std::move(services)) {}

// Reports false when there is no market, when its initialisation fails or when picking and showing
// the product throws. Finding no product, an offer that is not available or an open maintenance
// popup still counts as success, so true does not mean that a popup was opened.
void ShowPopupBenefitCommand::execute(std::function<void(bool success)> done) {
    // Held on its own, so the callbacks can still log after the services are gone.
    const auto log = s_->log;
    log->debug("execute");
    if (!s_->market) {
        log->error("error: {0}", "no market");
        done(false);
        return;
    }
    // Weak: the market keeps its unsettled initialisation, and the services keep the
    // market; a run that ends before it settles would keep both.
    const std::weak_ptr<MarketViewServices> services = s_;
    s_->market->initMarket()
        .then([services, log, done] {
            // Locked for the length of the callback, which keeps the services alive while the
            // popup is being opened.
            const auto s = services.lock();
            if (!s || !s->market) {
                done(false);
                return;
            }
            try {
                const ProductPtr product =
                    s->market->filterOneProduct(FilterByType({app::MarketOfferType::BENEFIT}));
                if (!product) {
                    log->debug("product not found");
                } else if (const auto popups = s->popups.lock();
                           s->market->isActionAvailable(*product) && popups &&
                           !popups->isPopupShowing(theme::PopupClass::of<theme::PopupTechnicalWorksView>())) {
                    log->debug("show popup");
                    showPopupBenefit(*s, product);
                } else {
                    log->debug("action not available.");
                }
            } catch (const std::exception& e) {
                log->error("error: {0}", e.what());
                done(false);
                return;
            }
            done(true);
        })
        .fail([log, done](const async::Error& error) {
            log->error("error: {0}", runtime::errorMessage(error));
            done(false);
        });
}

// A null product or a popup manager that no longer exists makes this a no-op. The product travels
// as the popup's data, where the mediator picks it up.
void showPopupBenefit(const MarketViewServices& services, const ProductPtr& product) {
    const auto popups = services.popups.lock();
    if (popups && product) {
        popups->showPopup(theme::PopupClass::of<PopupBenefitView>(), product);
    }
}

}  // namespace qx::market
