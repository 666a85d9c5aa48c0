/*
 * Draws the pot plate and the call-out that opens from it. updateBank and removeBank change the
 * list of pots and end in updateTotal, which sends the new sum to the counter, closes an open
 * call-out and fades the plate in if there are pots. With the list empty, the plate fades out when
 * the counter finishes, so the total can first count down to zero. The call-out shows a snapshot
 * of the list, and a change closes it instead of refreshing it. clear, by contrast, starts the
 * fade at once and leaves the counter alone.
 */
#include "table/scene/table/CroupierBanksView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Touch.h"
#include "platform/ui/layout/Layout.h"
#include "table/scene/chips/ChipsFactory.h"
#include "table/scene/chips/StackOfChips.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/FittedImage.h"
#include "theme/controls/ShiftingTextFieldDefaultFormatter.h"

namespace qx::table::scene {
namespace {

constexpr const char* TOTAL_STYLE = "theme_style_name_label_semilarge_centered";
constexpr const char* ROW_STYLE = "theme_style_name_label_semilarge";
constexpr const char* CALLOUT_STYLE = "style_name_callout";

// The short form the plate shows: 0 as nothing, else "1K", "12K", "1M".
const theme::ShiftingTextFieldDefaultFormatter& shortForm() {
    // Built on first use and shared by all rows. Its arguments match those of the counter's
    // formatter below, so the rows and the total are shortened alike.
    static const theme::ShiftingTextFieldDefaultFormatter formatter(false, true, 3);
    return formatter;
}

}  // namespace

BankItemRenderer::BankItemRenderer(const ui::IAssetManager& assets, double minWidth) {
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    layout->setPadding(2);
    layout->setGap(5);
    setLayout(std::move(layout));
    setMinWidth(minWidth);
    auto label = std::make_unique<ui::Label>();
    label->setStyleNames({ROW_STYLE});
    label_ = &addChild(std::move(label));
    chip_ = &addChild(std::make_unique<qx::scene::Image>(assets.getTexture("chip_currency")));
}

void BankItemRenderer::setAmount(double amount, int number) {
    // Pots count from 0 in the list but from 1 on screen: number 0 with 12000 reads "1: 12K".
    label_->setText(std::to_string(number + 1) + ": " + shortForm().format(amount));
    markStale();
}

const std::string& BankItemRenderer::text() const {
    return label_->text();
}

void BankItemRenderer::draw() {
    // The chip follows the row's height, which the label sets.
    label_->validate();
    // The lower bound of 1 keeps the chip's side at 0.9 or more even when the label has no height;
    // a label 20 high gives a chip of 18.
    const double side = 0.9 * std::max(label_->actualHeight(), 1.0);
    chip_->setSize(side, side);
    // Comes last, so that the base class arranges the row with the chip's new size.
    LayoutGroup::draw();
}

InfoBanksLayoutGroup::InfoBanksLayoutGroup(const ui::IAssetManager& assets, double minRowWidth)
    : assets_(assets), minRowWidth_(minRowWidth) {
    setLayout(std::make_shared<ui::TiledRowsLayout>());
}

int InfoBanksLayoutGroup::columnsFor(std::size_t pots) {
    // One or two pots stay in one column; 3 give (3 + 1) / 2 = 2 columns and 5 give 3, so a larger
    // list needs no more than two rows.
    return pots > 2 ? static_cast<int>((pots + 1) / 2) : 1;
}

void InfoBanksLayoutGroup::setTables(const std::vector<BankItem>& banks) {
    removeChildren();
    columns_ = columnsFor(banks.size());
    auto layout = std::make_shared<ui::TiledRowsLayout>();
    layout->setGap(theme::shp(2), theme::shp(2));
    layout->setPadding(2);
    layout->setRequestedColumnCount(columns_);
    setLayout(std::move(layout));
    for (const auto& bank : banks) {
        auto row = std::make_unique<BankItemRenderer>(assets_, minRowWidth_);
        row->setAmount(bank.amount, bank.number);
        addChild(std::move(row));
    }
}

CroupierBanksView::CroupierBanksView(Services services, double bankHeight, qx::scene::Point croupierPoint)
    : services_(std::move(services)), h_(bankHeight), croupierPoint_(croupierPoint) {
    const double h = h_;
    auto background = services_.assets.getScale9Image("bank_bg");
    background->setSize(4 * h, h);
    // The plate runs from -1.8h to 2.2h, for h = 50 from -90 to 110, so x = 0 is left of its
    // middle. The label, button and chips below are placed from these same edges.
    background->setPosition(-1.8 * h, 0);
    addChild(std::move(background));

    auto total = std::make_unique<ui::Label>();
    total->setStyleNames({TOTAL_STYLE});
    total->setWidth(4 * h);
    // A sample text gives the label a real height to centre by. It is emptied only after the
    // position is set, and that position then stays fixed while the total changes.
    total->setText("110M");
    total_ = &addChild(std::move(total));
    total_->validate();
    total_->setPosition(-1.8 * h, (h - total_->actualHeight()) / 2);
    total_->setText("");

    auto skin = std::make_unique<qx::scene::Image>(services_.assets.getTexture("bank_button"));
    const double w = skin->intrinsicWidth(), sh = skin->intrinsicHeight();
    // Fits the picture into a square of 0.9h and keeps its proportions: for h = 50, a picture of
    // 90 by 60 gets k = min(0.5, 0.75) = 0.5 and becomes 45 by 30. A zero side would divide by
    // zero, so k is then 1.
    const double k = w > 0 && sh > 0 ? std::min(0.9 * h / w, 0.9 * h / sh) : 1;
    skin->setSize(w * k, sh * k);
    auto info = std::make_unique<ui::Button>();
    const double skinW = w * k, skinH = sh * k;
    info->setDefaultSkin(std::move(skin));
    info->setSize(skinW, skinH);
    info->setPosition(2.2 * h - skinW, (h - skinH) / 2);
    info_ = &addChild(std::move(info));

    auto chips = std::make_unique<theme::FittedImage>(services_.chipsPicture);
    chips->setSize(1.7 * h, 1.7 * h);
    // The chips overhang the plate: 0.4 of their width lies past the left edge and a tenth of
    // their height below the bottom. For h = 50 they are 85 wide and start at x = -90 - 34 = -124.
    chips->setPosition(-1.8 * h - 0.4 * 1.7 * h, h - 0.9 * 1.7 * h);
    addChild(std::move(chips));

    counter_ = std::make_unique<theme::ShiftingTextField>(
        services_.runtime, total_,
        std::make_shared<theme::ShiftingTextFieldDefaultFormatter>(false, true, 3));
    counterDone_ =
        events::ScopedListener(*counter_, theme::ShiftingTextField::COMPLETE, [this](events::Event&) {
            // The fade waits for the end of the count, so the drop to zero stays visible after the
            // last pot has gone.
            if (banks_.empty()) {
                clear();
            }
            updateTotal();
        });
    tap_ = touched().connect([this](qx::scene::TouchEvent& event) {
        if (event.touch().phase == qx::scene::TouchPhase::Ended) {
            openCallOut();
        }
    });
    clear();
}

CroupierBanksView::~CroupierBanksView() {
    // The call-out is anchored to info_, a child of this plate, so it is closed before the plate
    // goes.
    tap_.disconnect();
    hideCallOut();
}

void CroupierBanksView::updateBank(int number, double amount) {
    // The amount replaces the old one and is not added: pot 0 at 100, updated with 150, counts as
    // 150. Announcing a pot twice therefore leaves the total right. New numbers go to the end, so
    // the list keeps the order of first arrival.
    auto it = std::find_if(banks_.begin(), banks_.end(),
                           [number](const BankItem& b) { return b.number == number; });
    if (it != banks_.end()) {
        it->amount = amount;
    } else {
        banks_.push_back({number, amount});
    }
    updateTotal();
}

void CroupierBanksView::removeBank(int number) {
    // An unknown number removes nothing, but the total is still sent to the counter and an open
    // call-out closes.
    std::erase_if(banks_, [number](const BankItem& b) { return b.number == number; });
    updateTotal();
}

void CroupierBanksView::clear() {
    banks_.clear();
    hideCallOut();
    fadeTo(0);
}

void CroupierBanksView::updateTotal() {
    double sum = 0;
    for (const auto& bank : banks_) {
        sum += bank.amount;
    }
    counter_->tween(sum);
    hideCallOut();
    if (!banks_.empty()) {
        fadeTo(1);
    }
}

void CroupierBanksView::fadeTo(double alpha) {
    TweenVars vars;
    vars.alpha = alpha;
    services_.tweens.tweenTo(*this, FADE_SECONDS, vars);
}

void CroupierBanksView::openCallOut() {
    // Closing first keeps this plate to one call-out at a time; with no pots, a tap does no more
    // than that.
    hideCallOut();
    if (banks_.empty()) {
        return;
    }
    auto content = std::make_unique<InfoBanksLayoutGroup>(services_.assets, 3 * h_);
    content->setTables(banks_);
    auto& callout = ui::Callout::show(services_.toolkit, std::move(content), *info_, ui::Callout::kTop, true);
    callout.setStyleNames({CALLOUT_STYLE});
    callout_ = &callout;
    // callout_ does not own the call-out, which can also go without hideCallOut being called. This
    // weak pointer tells whether callout_ may still be used.
    calloutAlive_ = callout.lifetime();
}

const InfoBanksLayoutGroup* CroupierBanksView::callOutContent() const {
    if (!callout_ || calloutAlive_.expired()) {
        return nullptr;
    }
    return dynamic_cast<const InfoBanksLayoutGroup*>(callout_->content());
}

void CroupierBanksView::hideCallOut() {
    // close is called only on a call-out that is still alive, but the pointer is nulled either
    // way, so repeated calls do nothing.
    if (callout_ && !calloutAlive_.expired()) {
        callout_->close();
    }
    callout_ = nullptr;
}

StackOfChips* CroupierBanksView::getChips() {
    // Replaces the stack of the previous call, so a pointer returned earlier must not be used any
    // more. The result is null when there is no chips factory.
    stack_ = services_.chips ? services_.chips->createStackOfChips(croupierPoint_) : nullptr;
    return stack_.get();
}

std::unique_ptr<qx::scene::Node> CroupierBanksView::defaultOverlayFactory() {
    auto overlay = std::make_unique<qx::scene::Quad>(1, 1, qx::scene::Color::rgb(0));
    overlay->setAlpha(0);
    overlay->setTouchable(false);
    return overlay;
}

void CroupierBanksView::dispose() {
    // The tap goes first, so that no call-out can open once the current one is closed. The
    // completion listener goes before the counter, so that ending the count cannot start
    // updateTotal again.
    tap_.disconnect();
    hideCallOut();
    counterDone_.reset();
    counter_->dispose();
    removeFromParent();
}

}  // namespace qx::table::scene
