/*
 * Builds the daily bonus popup from separate parts: the column of days, the prize with its Collect
 * button, and the wheel. The caller picks the parts, but setDailyBonusModel should come first: it
 * keeps the lobby assets for the prize's dividing line and the billets whose width limits the
 * wheel. The scene tree owns the parts while the view holds plain pointers, so a removal goes
 * together with a reset to null. Taps on Collect and the end of the wheel's fade leave as
 * announced events, and onStop takes the parts down again.
 */
#include "rewards/view/bonus/PopupDailyBonusView.h"

#include <algorithm>

#include "core/locale/ILocaleUtil.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/ThemeConstants.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/popups/ViewEvents.h"

namespace qx::rewards {

namespace {

// Zero offsets on both axes put a child in the middle of a parent that uses AnchorLayout.
std::shared_ptr<ui::AnchorLayoutData> centred() {
    auto data = std::make_shared<ui::AnchorLayoutData>();
    data->horizontalCenter = 0;
    data->verticalCenter = 0;
    return data;
}

// The picture of name fitted into w x h with its proportions kept.
std::unique_ptr<scene::Image> fitted(const ui::IAssetManager& assets, const std::string& name, double w,
                                     double h) {
    auto image = std::make_unique<scene::Image>(assets.getTexture(name));
    // A texture without a size would make the scale a division by zero, so the box's own size
    // stands in. Otherwise the smaller ratio wins: a 200 x 100 picture in a 50 x 50 box is scaled
    // by min(0.25, 0.5) and ends at 50 x 25.
    const double tw = image->width() > 0 ? image->width() : w;
    const double th = image->height() > 0 ? image->height() : h;
    const double scale = std::min(w / tw, h / th);
    image->setSize(tw * scale, th * scale);
    return image;
}

// NAN means that no width is imposed and the text is not set to wrap. It has to be tested with
// isnan, since NAN compares unequal even to itself.
std::unique_ptr<ui::Label> label(std::string text, const std::string& style, double width = NAN) {
    auto l = std::make_unique<ui::Label>();
    l->setStyleName(style);
    if (!std::isnan(width)) {
        l->setWordWrap(true);
        l->setWidth(width);
        l->setMaxWidth(width);
    }
    l->setText(std::move(text));
    return l;
}

}  // namespace

DailyBonusBillet::DailyBonusBillet(const theme::PopupEnvironment& environment, const ui::IAssetManager& lobby,
                                   int day, const std::shared_ptr<const Bonus>& prize,
                                   const std::string& dayText, const std::string& wheelText)
    : day_(day) {
    const double h = environment.shp(HEIGHT_SHP);
    // The pictures are numbered against the days: day 1 takes number 6 and day 7 takes number 0.
    auto background = fitted(lobby, "popupDailyBonus_billet" + std::to_string(BILLETS_NUM - day),
                             environment.shp(WIDTH_SHP), h);
    background->setPosition(0, (h - background->height()) / 2);
    background->setTint(scene::Color::rgb(theme::LATER_DAY_TINT));
    // The width after fitting, which may be less than WIDTH_SHP. Overlay, small wheel and day
    // label are placed by it, so they follow the picture and not the box.
    const double bw = background->width();
    background_ = &addChild(std::move(background));

    auto overlay = std::make_unique<ui::LayoutGroup>();
    overlay->setLayout(std::make_shared<ui::AnchorLayout>());
    overlay->setSize(bw, h);
    // The kind of prize decides what the overlay shows. A null prize fails these casts too, which
    // leaves the billet with its picture and day label.
    if (const auto* money = dynamic_cast<const MoneyBonus*>(prize.get())) {
        const auto& currency = money->currency();
        // Chips and coins need the theme assets for their icon; without them they fall through to
        // the plain amount below.
        if (currency && (currency->id == CurrencyType::CHIPS || currency->id == CurrencyType::COINS) &&
            environment.assets != nullptr) {
            auto widget = std::make_unique<theme::CurrencyContainer>(
                *environment.assets,
                currency->id == CurrencyType::CHIPS ? theme::CurrencyContainer::CHIPS_ICON
                                                    : theme::CurrencyContainer::COINS_ICON,
                h * 0.8);
            widget->setLabelStyleName("theme_style_name_label_semilarge");
            // Fractions are dropped before the amount is handed over: 1250.75 becomes 1250.
            widget->setCurrency(currency->id, std::floor(currency->amount));
            widget->setLayoutData(centred());
            overlay->addChild(std::move(widget));
        } else if (currency) {
            // A currency the widget does not draw: the amount alone.
            auto amount = label(std::to_string(static_cast<long long>(currency->amount)),
                                "theme_style_name_label_semilarge");
            amount->setLayoutData(centred());
            overlay->addChild(std::move(amount));
        }
    } else if (dynamic_cast<const WheelSpinBonus*>(prize.get()) != nullptr) {
        auto wheel = label(wheelText, "theme_style_name_label_semilarge");
        wheel->setLayoutData(centred());
        overlay->addChild(std::move(wheel));
    }
    addChild(std::move(overlay));
    if (dynamic_cast<const WheelSpinBonus*>(prize.get()) != nullptr) {
        // The small wheel is centred on the picture's right edge and stands out by a tenth of the
        // row's height above and below. Half its width is 0.6 x 5.5 = 3.3 shp, less than the 4 shp
        // gap, so it stays clear of the day label.
        const double side = h * 1.2;
        auto mini = std::make_unique<scene::Image>(lobby.getTexture("dailyBonus_miniWheel"));
        mini->setSize(side, side);
        mini->setPosition(bw - side / 2, (h - side) / 2);
        addChild(std::move(mini));
    }

    const double gap = environment.shp(LABEL_GAP_SHP);
    const double labelWidth = environment.shp(LABEL_WIDTH_SHP);
    auto dayLabel = label(dayText, "theme_style_name_label_decor_intensive_middle_silver", labelWidth);
    dayLabel->setPosition(bw + gap, 0);
    dayLabel->setHeight(h);
    dayLabel_ = &addChild(std::move(dayLabel));
    // addWheel reads this width to find the room left for the wheel. With a picture of the full 40
    // shp it comes to 40 + 4 + 22 = 66 shp, plus one unit.
    width_ = bw + gap + labelWidth + 1;
}

void DailyBonusBillet::setReceived() {
    dayLabel_->setStyleName("theme_style_name_label_decor_intensive_middle_gold");
    background_->setTint(scene::Color::rgb(theme::REACHED_DAY_TINT));
}

// Today's billet gets the same gold label and reached tint as the days already received.
void DailyBonusBillet::setActive() {
    setReceived();
}

PopupDailyBonusView::PopupDailyBonusView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
}

PopupDailyBonusView::~PopupDailyBonusView() = default;

// Without a locale the key itself is returned, so the labels still have something to show.
std::string PopupDailyBonusView::text(std::string_view key, const locale::PhraseValues& values) const {
    if (const locale::ILocaleUtil* locale = environment().locale) {
        return locale->getPhraseWith(key, values);
    }
    return std::string(key);
}

void PopupDailyBonusView::setDailyBonusModel(const ui::IAssetManager& lobby, const BonusList& prizes,
                                             int currentDay) {
    // Kept by address until onStop clears it, so the asset manager has to outlive the open popup.
    lobby_ = &lobby;
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setGap(environment().shp(COLUMN_GAP_SHP));
    layout->setHorizontalAlign(ui::HorizontalAlign::Right);
    auto column = std::make_unique<ui::LayoutGroup>();
    column->setLayout(layout);
    auto anchor = std::make_shared<ui::AnchorLayoutData>();
    anchor->right = viewPadding();
    anchor->verticalCenter = 0;
    column->setLayoutData(anchor);
    column_ = &addChildToMain(std::move(column));
    // billets_ runs in day order, with day 1 first, although the column's children stand the other
    // way round.
    billets_.clear();
    for (int day = 1; day <= DailyBonusBillet::BILLETS_NUM; ++day) {
        const auto index = static_cast<std::size_t>(day - 1);
        // When the list has fewer than seven prizes, the remaining days get a null prize and are
        // still drawn.
        auto billet = std::make_unique<DailyBonusBillet>(
            environment(), lobby, day, index < prizes.size() ? prizes[index] : nullptr,
            text("popups.dailyBonus.day", {locale::PhraseValue(day)}), text("popups.dailyBonus.wheel"));
        // With currentDay 3, days 1 and 2 are received, day 3 is active, and days 4 to 7 keep the
        // later-day tint from the constructor.
        if (day == currentDay) {
            billet->setActive();
        } else if (day < currentDay) {
            billet->setReceived();
        }
        // Each day above the one before: day 7 at the top.
        billets_.push_back(&column_->addChildAt(std::move(billet), 0));
    }
}

// A currency takes precedence over the VIP days, which count only when currency is null and
// daysVip is not NAN. With neither, the prize group stays empty but Collect is still added.
void PopupDailyBonusView::addBonusesData(const std::shared_ptr<Currency>& currency, double daysVip) {
    const auto& e = environment();
    auto layout = std::make_shared<ui::VerticalLayout>();
    layout->setHorizontalAlign(ui::HorizontalAlign::Center);
    layout->setVerticalAlign(ui::VerticalAlign::Middle);
    auto group = std::make_unique<ui::LayoutGroup>();
    group->setLayout(layout);
    // The prize stands above Collect, so that a caption of two lines stays clear of it.
    group->setSize(e.shp(PRIZE_WIDTH_SHP),
                   std::min(mainPanelHeight() * PRIZE_HEIGHT_PERCENT / 100,
                            mainPanelHeight() - e.stageHeight / 12 - e.shp(PRIZE_BOTTOM_SHP)));
    group->setTouchable(false);
    auto anchor = std::make_shared<ui::AnchorLayoutData>();
    anchor->left = 0;
    anchor->top = e.stageHeight / 12;
    group->setLayoutData(anchor);

    const bool chips = currency && currency->id == CurrencyType::CHIPS;
    const bool coins = currency && currency->id == CurrencyType::COINS;
    const bool vip = !currency && !std::isnan(daysVip);
    // Other currencies have no picture here and show just their amount and caption.
    if (e.assets != nullptr && (chips || coins || vip)) {
        const double box = e.shp(CHIPS_WIDTH_SHP);
        auto picture = std::make_unique<ui::LayoutGroup>();
        picture->setLayout(std::make_shared<ui::AnchorLayout>());
        std::unique_ptr<scene::Image> image;
        if (chips) {
            image = fitted(*e.assets, "popupDailyBonus_dailyChips", box, box * 0.91);
        } else {
            const double side = e.shp(coins ? COINS_SIZE_SHP : VIP_SIZE_SHP);
            image = fitted(*e.assets, coins ? "coins_currency" : "vipChip", side, side);
        }
        // The frame is as wide as the chips picture whatever the prize, so narrower pictures are
        // centred by hand: a square coin of 12 shp in the 28 shp frame starts at (28 - 12) / 2 = 8
        // shp.
        picture->setSize(box, image->height());
        image->setPosition((box - image->width()) / 2, 0);
        picture->addChild(std::move(image));
        group->addChild(std::move(picture));
    }
    if (currency || vip) {
        auto amountLayout = std::make_shared<ui::VerticalLayout>();
        amountLayout->setHorizontalAlign(ui::HorizontalAlign::Center);
        amountLayout->setGap(e.stageHeight / 30);
        auto amountRow = std::make_unique<ui::LayoutGroup>();
        amountRow->setLayout(amountLayout);
        // The label shows a whole number in both cases, cut by floor for money and by the cast
        // below for days, while the VIP caption is given daysVip as it came.
        const double value = currency ? std::floor(currency->amount) : daysVip;
        amountRow->addChild(
            label(std::to_string(static_cast<long long>(value)), "theme_style_name_label_giant_bold"));
        // lobby_ is set by setDailyBonusModel; if that has not run, the dividing line is left out.
        if (lobby_ != nullptr) {
            auto line = std::make_unique<scene::Image>(lobby_->getTexture("popupDailyBonus_cuttingLine"));
            line->setSize(e.shp(LINE_WIDTH_SHP), e.shp(LINE_WIDTH_SHP) / 10);
            amountRow->addChild(std::move(line));
        }
        amountRow->addChild(label(currency
                                      ? text("popups.dailyBonus.dailyBonus")
                                      : text("popups.dailyBonus.daysVIP", {locale::PhraseValue(daysVip)}),
                                  "theme_style_name_label_large_centered", e.shp(CAPTION_WIDTH_SHP)));
        group->addChild(std::move(amountRow));
    }
    prize_ = &addChildToMain(std::move(group));

    auto button = std::make_unique<ui::Button>();
    button->setStyleName("theme_style_name_button_action_popup_style");
    button->setLabel(text("popups.dailyBonus.collectButton"));
    button->setWidth(e.shp(COLLECT_WIDTH_SHP));
    button->triggered().connect([this] { theme::announce(*this, ON_BUTTON_COLLECT_TRIGGERED); });
    auto buttonAnchor = std::make_shared<ui::AnchorLayoutData>();
    // The negative offset moves Collect left of the centre, to the prize's side and away from the
    // day column at the right.
    buttonAnchor->horizontalCenter = -e.shp(COLLECT_OFFSET_SHP);
    buttonAnchor->bottom = viewPadding();
    button->setLayoutData(buttonAnchor);
    collect_ = &addChildToMain(std::move(button));
}

void PopupDailyBonusView::addWheel(const ui::IAssetManager& miniGames,
                                   std::shared_ptr<WheelOfFortuneModel> model, const std::string& wheelType,
                                   bool isFree, const locale::LocaleFormatters& formatters) {
    const auto& e = environment();
    double side = e.shp(WHEEL_SIZE_SHP);
    // The day column keeps its width: the wheel takes what is left beside it.
    double column = 0;
    for (const auto* billet : billets_) {
        column = std::max(column, billet->width());
    }
    if (column > 0) {
        // Three paddings come off: left of the wheel, between wheel and column, and right of the
        // column. A panel of 1000 with a padding of 20 and a column of 500 leaves 1000 - 60 - 500
        // = 440.
        side = std::min(side, mainPanelWidth() - 3 * viewPadding() - column);
    }
    // The mini games set is passed by address, so it has to stay loaded for as long as the wheel
    // draws from it.
    const WheelOfFortuneAssets assets{&miniGames,       e.assets,      e.locale,
                                      std::move(model), e.stageHeight, formatters};
    auto wheel =
        std::make_unique<WheelOfFortuneView>(side, side, WheelOfFortuneData{wheelType, isFree, 0}, assets);
    auto anchor = std::make_shared<ui::AnchorLayoutData>();
    anchor->left = viewPadding();
    anchor->verticalCenter = 0;
    wheel->setLayoutData(anchor);
    wheel_ = &addChildToMain(std::move(wheel));
}

// Without a wheel or a toolkit this returns at once and the completion event does not follow, so
// nothing that waits for the event will run.
void PopupDailyBonusView::wheelFadeOutAnim() {
    if (wheel_ == nullptr) {
        return;
    }
    ui::Toolkit* kit = toolkit();
    if (kit == nullptr) {
        return;
    }
    // Remembered so that onStop can stop the fade on the same juggler.
    fadeJuggler_ = &kit->juggler();
    auto fade = fadeJuggler_->tween(static_cast<scene::Node*>(wheel_), WHEEL_FADE_OUT_DURATION);
    fade->to(motion::props::alpha(*wheel_), 0);
    fade->onComplete([this] {
        // The wheel is taken away before the announcement, because a listener may at once build
        // the prize in its place.
        if (wheel_ != nullptr) {
            removeChildFromMain(*wheel_, true);
            wheel_ = nullptr;
        }
        theme::announce(*this, ON_COMPLETE_WHEEL_FADE_OUT);
    });
}

void PopupDailyBonusView::setCollecting(bool collecting) {
    // There is no Collect button until addBonusesData has run, as on a wheel day before the prize
    // is shown; the loading bar is switched all the same.
    if (collect_ != nullptr) {
        collect_->setEnabled(!collecting);
    }
    if (collecting) {
        showLoadingBar();
    } else {
        hideLoadingBar();
    }
}

void PopupDailyBonusView::onStop() {
    // The loop goes over the addresses of the members, so the reset reaches prize_ and column_
    // themselves and a second onStop finds nothing left to remove.
    for (ui::LayoutGroup** part : {&prize_, &column_}) {
        if (*part != nullptr) {
            removeChildFromMain(**part, true);
            *part = nullptr;
        }
    }
    if (collect_ != nullptr) {
        removeChildFromMain(*collect_, true);
        collect_ = nullptr;
    }
    if (wheel_ != nullptr) {
        // The fade must be stopped while the wheel still exists; otherwise it would go on changing
        // a removed node. A null juggler means that no fade was started.
        if (fadeJuggler_ != nullptr) {
            fadeJuggler_->killTweensOf(wheel_);
        }
        wheel_->setAlpha(1);
        removeChildFromMain(*wheel_, true);
        wheel_ = nullptr;
    }
    fadeJuggler_ = nullptr;
    // The billets were children of the column removed above, so these pointers must go as well.
    billets_.clear();
    lobby_ = nullptr;
    hideLoadingBar();
    BasePopupView::onStop();
}

}  // namespace qx::rewards
