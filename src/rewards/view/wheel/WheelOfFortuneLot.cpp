/*
 * Fills one wheel segment with at most one control, either a text label or a coin amount with its
 * icon, chosen by the concrete type of the prize. setModel() first works out the content, then has
 * show() take out the control that no longer fits and adds the needed one if it is not in place. A
 * control belongs to the child list while shown and to its spare pointer while not, so each is
 * built at most once.
 */
#include "rewards/view/wheel/WheelOfFortuneLot.h"

#include "core/format/NumberFormatterUtil.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "theme/controls/CurrencyContainer.h"
#include "users/currency/Currency.h"

namespace qx::rewards {

namespace {
constexpr double kHeightShp = 4;
constexpr double kCoinIconShp = 3.5;
constexpr double kCoinGapShp = 1;
}  // namespace

WheelOfFortuneLot::WheelOfFortuneLot(const ui::IAssetManager* mainAssets, const locale::ILocaleUtil* locale,
                                     format::NumberFormatterUtil* amounts, double length, double stageHeight)
    : assets_(mainAssets), locale_(locale), amounts_(amounts), stageHeight_(stageHeight) {
    auto layout = std::make_shared<ui::HorizontalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Right);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    setLayout(layout);
    const double height = stageHeight / 100 * kHeightShp;
    setSize(length, height);
    // At a stage height of 320 the row is 12.8 high and turns about (0, 6.4).
    setPivot(0, height / 2);
    setTouchable(false);
}

WheelOfFortuneLot::~WheelOfFortuneLot() = default;

bool WheelOfFortuneLot::isEmpty() const {
    return numChildren() == 0;
}

// Takes out whichever control is not the given one; null empties the row. The static_casts hold
// because label_ and coins_ only ever point at controls of those types.
void WheelOfFortuneLot::show(scene::Node* shown) {
    if (label_ != nullptr && label_ != shown) {
        spareLabel_.reset(static_cast<ui::Label*>(removeChild(*label_).release()));
        label_ = nullptr;
    }
    if (coins_ != nullptr && coins_ != shown) {
        spareCoins_.reset(static_cast<theme::CurrencyContainer*>(removeChild(*coins_).release()));
        coins_ = nullptr;
    }
}

void WheelOfFortuneLot::setModel(const std::shared_ptr<const Bonus>& prize) {
    std::string text;
    std::string style;
    bool coin = false;
    double coinAmount = 0;
    // A null prize fails all three casts and ends as an empty row, as does a currency other than
    // chips or coins.
    if (const auto* money = dynamic_cast<const MoneyBonus*>(prize.get())) {
        const auto& currency = money->currency();
        if (currency && currency->id == CurrencyType::CHIPS) {
            text = amounts_ ? amounts_->formatNumberString(currency->amount, 5) : std::string();
        } else if (currency && currency->id == CurrencyType::COINS && assets_ != nullptr) {
            coin = true;
            coinAmount = currency->amount;
        }
    } else if (const auto* vip = dynamic_cast<const VIPBonus*>(prize.get())) {
        text = locale_ ? locale_->getPhrase("popups.bonus.wheel.daysVip", vip->days())
                       : std::to_string(vip->days());
        style = "theme_style_name_label_semi_small";
    } else if (const auto* multiplier = dynamic_cast<const MiniWheelBonus*>(prize.get())) {
        text = "x " + std::to_string(multiplier->winRate());
    }
    if (coin) {
        show(coins_);
        if (coins_ == nullptr) {
            if (!spareCoins_) {
                spareCoins_ = std::make_unique<theme::CurrencyContainer>(
                    *assets_, theme::CurrencyContainer::COINS_ICON, stageHeight_ / 100 * kCoinIconShp);
                spareCoins_->setGap(stageHeight_ / 100 * kCoinGapShp);
                spareCoins_->setAlign("right");
            }
            coins_ = &addChild(std::move(spareCoins_));
        }
        coins_->setCurrency(CurrencyType::COINS, coinAmount);
        return;
    }
    if (text.empty()) {
        show(nullptr);
        return;
    }
    show(label_);
    if (label_ == nullptr) {
        if (!spareLabel_) {
            spareLabel_ = std::make_unique<ui::Label>();
        }
        label_ = &addChild(std::move(spareLabel_));
    }
    if (style.empty()) {
        // The label is reused, so a style left by an earlier VIP prize has to be taken off.
        label_->setStyleNames({});
    } else {
        label_->setStyleName(style);
    }
    label_->setText(std::move(text));
}

}  // namespace qx::rewards
