/*
 * Builds the whole wheel in the constructor and then animates it on request, using the juggler and
 * the frame signal of the stage's toolkit. A spin starts with startDrumRotation(), which lets
 * onFrame() advance the angle by the current speed; it ends either in setWinnerLotData(), which
 * hands the drum to a tween that stops on a sector, or in slowDownToRest(), which fades the speed
 * to zero. The amount won waits in the shared wheel model and has to be there before the drum
 * stops, when showWinnings() reads it. Callbacks capture the view, so clear() must cut them before
 * it goes away.
 */
#include "rewards/view/wheel/WheelOfFortuneView.h"

#include <algorithm>

#include "core/events/DataEvent.h"
#include "core/format/NumberFormatter.h"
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
#include "rewards/model/wheel/WheelOfFortuneModel.h"
#include "rewards/view/wheel/WheelOfFortuneLamp.h"
#include "rewards/view/wheel/WheelOfFortuneLot.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/popups/ViewEvents.h"
#include "users/currency/Currency.h"

namespace qx::rewards {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kLampSize = 0.05;
constexpr double kLampRadius = 0.42;
constexpr double kDrumSize = 0.8;
constexpr double kLotLength = 0.9;
constexpr double kButtonSize = 0.3;
constexpr double kPriceRowShp = 4.7;
constexpr double kPointerTopShp = 2.3;
constexpr double kWinPanelHeight = 0.2;
constexpr double kCoinPriceIconShp = 3.7;
constexpr double kCoinPriceGapShp = 0.5;

// Without an asset set the image simply has no texture, so the layout can still be built.
std::unique_ptr<scene::Image> picture(const ui::IAssetManager* assets, std::string_view name) {
    return std::make_unique<scene::Image>(assets ? assets->getTexture(name) : nullptr);
}

}  // namespace

WheelOfFortuneView::WheelOfFortuneView(double width, double height, EventData data,
                                       WheelOfFortuneAssets assets)
    : BaseView(width, height, std::move(data)), assets_(std::move(assets)) {
    if (const auto* d = wheelData()) {
        // Must be settled before the drum is built: the drum picture, lotsNum() and segmentAngle()
        // all depend on it. With no data the wheel stays in the normal mode with 16 lots.
        chipsMode_ = d->minBlind > 0;
    }
    const double w = std::floor(width);
    const double h = std::floor(height);
    const double cx = w / 2;
    const double cy = h / 2;
    const double shp = assets_.stageHeight / 100;

    for (int k = 0; k < CIRCLE_PARTS_AMOUNT; ++k) {
        auto part = picture(assets_.miniGames, "wheelOfFortune_circle");
        // A picture without a texture may have no size; 1 avoids a division by zero below.
        const double tw = part->width() > 0 ? part->width() : 1;
        const double th = part->height() > 0 ? part->height() : 1;
        const double side = w / 2;
        part->setSize(tw * side / th, side);
        // The pivot is the part's bottom right corner, laid on the wheel's centre. Eight copies
        // turned by 45 degrees each then close the full circle.
        part->setPivot(tw * side / th, side);
        part->setPosition(cx, cy);
        part->setRotation(k * std::numbers::pi / 4);
        part->setTouchable(false);
        addChild(std::move(part));
    }

    const double lampSize = kLampSize * w;
    const double radius = kLampRadius * w;
    const auto on = assets_.miniGames ? assets_.miniGames->getTexture("wheelOfFortune_lampOn") : nullptr;
    const auto off = assets_.miniGames ? assets_.miniGames->getTexture("wheelOfFortune_lampOff") : nullptr;
    for (int k = 0; k < LAMPS_NUM; ++k) {
        const double a = k * kTwoPi / LAMPS_NUM;
        auto lamp = std::make_unique<WheelOfFortuneLamp>(on, off, lampSize);
        // Lamp 0 sits at the right and the numbers run counterclockwise, since y grows downwards
        // and the sine is subtracted. Half a lamp is taken off to centre it: at a width and height
        // of 300 lamp 0 is placed at (268.5, 142.5).
        lamp->setPosition(radius * std::cos(a) - lampSize / 2 + cx, cy - radius * std::sin(a) - lampSize / 2);
        lamps_.push_back(&addChild(std::move(lamp)));
    }

    const double drumSide = kDrumSize * w;
    auto drum = std::make_unique<scene::Container>();
    drum->setPosition(cx, cy);
    drum->setTouchable(false);
    auto drumPicture =
        picture(assets_.miniGames, chipsMode_ ? "wheelOfFortune_drum2" : "wheelOfFortune_drum");
    drumPicture->setSize(drumSide, drumSide);
    // The picture is centred on the container's origin, so that rotating the drum spins it about
    // the wheel's centre.
    drumPicture->setPosition(-drumSide / 2, -drumSide / 2);
    drum->addChild(std::move(drumPicture));
    const double lambda = segmentAngle();
    for (int i = 0; i < lotsNum(); ++i) {
        auto lot =
            std::make_unique<WheelOfFortuneLot>(assets_.main, assets_.locale, assets_.formatters.amounts,
                                                kLotLength * drumSide / 2, assets_.stageHeight);
        // A lot points to the right at rotation 0, so a quarter turn back makes it point up. With
        // 16 lots lot 0 stands at 11.25 - 90 = -78.75 degrees, and the pointer is on the border
        // between the last lot and lot 0 while the drum is unturned.
        lot->setRotation(i * lambda + lambda / 2 - std::numbers::pi / 2);
        lots_.push_back(&drum->addChild(std::move(lot)));
    }
    drum_ = &addChild(std::move(drum));

    auto darkness = picture(assets_.miniGames, "wheelOfFortune_drumDarkness");
    darkness->setSize(drumSide, drumSide);
    darkness->setPosition(cx - drumSide / 2, cy - drumSide / 2);
    darkness->setAlpha(0);
    darkness->setTouchable(false);
    darkness_ = &addChild(std::move(darkness));

    auto pointer = picture(assets_.miniGames, "wheelOfFortune_arrow");
    const double pointerWidth = assets_.stageHeight / 17;
    pointer->setSize(pointerWidth, pointerWidth * 1.5);
    pointer->setPosition(cx - pointerWidth / 2, shp * kPointerTopShp);
    pointer->setTouchable(false);
    addChild(std::move(pointer));

    const double buttonSide = kButtonSize * w;
    auto button = std::make_unique<ui::Button>();
    button->setStyleName("theme_style_name_button_wheel_of_fortune_label");
    auto up = picture(assets_.miniGames, "wheelOfFortune_spinBtnDefault");
    up->setSize(buttonSide, buttonSide);
    button->setDefaultSkin(std::move(up));
    auto down = picture(assets_.miniGames, "wheelOfFortune_spinBtnDefault");
    down->setSize(buttonSide, buttonSide);
    down->setScale(0.95);
    // Half of the 5 percent lost in scaling, on each side, keeps the pressed picture centred.
    down->setPosition(buttonSide * 0.025, buttonSide * 0.025);
    button->setDownSkin(std::move(down));
    auto disabled = picture(assets_.miniGames, "wheelOfFortune_spinBtnDisabled");
    disabled->setSize(buttonSide, buttonSide);
    button->setDisabledSkin(std::move(disabled));
    button->setLabel(text("popups.bonus.wheel.spin"));
    button->setSize(buttonSide, buttonSide);
    button->setPosition(cx - buttonSide / 2, cy - buttonSide / 2);
    button->triggered().connect([this] { onSpinTap(); });
    button_ = &addChild(std::move(button));

    auto rowLayout = std::make_shared<ui::HorizontalLayout>();
    rowLayout->setHorizontalAlign(ui::HorizontalAlign::Center);
    rowLayout->setVerticalAlign(ui::VerticalAlign::Middle);
    rowLayout->setGap(assets_.stageHeight / 200);
    auto row = std::make_unique<ui::LayoutGroup>();
    row->setLayout(rowLayout);
    row->setSize(buttonSide, shp * kPriceRowShp);
    row->setPosition(cx - buttonSide / 2, cy);
    // The row lies over the lower half of the button and must let taps through to it.
    row->setTouchable(false);
    priceRow_ = &addChild(std::move(row));

    auto panelLayout = std::make_shared<ui::VerticalLayout>();
    panelLayout->setHorizontalAlign(ui::HorizontalAlign::Center);
    panelLayout->setVerticalAlign(ui::VerticalAlign::Middle);
    panelLayout->setGap(1);
    auto panel = std::make_unique<ui::LayoutGroup>();
    panel->setLayout(panelLayout);
    if (assets_.main) {
        auto background = assets_.main->getScale9Image("shop_text_box");
        panel->setBackgroundSkin(std::move(background));
    }
    auto anchor = std::make_shared<ui::AnchorLayoutData>();
    anchor->bottom = 0;
    anchor->left = 0;
    anchor->right = 0;
    panel->setLayoutData(anchor);
    panel->setHeight(kWinPanelHeight * h);
    auto prizeLabel = std::make_unique<ui::Label>();
    prizeLabel->setStyleName("theme_style_name_label_large_while_shadow");
    prizeLabel->setText(text("popups.bonus.wheel.prize"));
    panel->addChild(std::move(prizeLabel));
    auto amount = std::make_unique<ui::Label>();
    amount->setStyleName("theme_style_name_label_giant_gold_centered");
    winAmount_ = &panel->addChild(std::move(amount));
    panel->setAlpha(0);
    panel->setVisible(false);
    panel->setTouchable(false);
    winPanel_ = &addChild(std::move(panel));
}

WheelOfFortuneView::~WheelOfFortuneView() {
    clear();
}

std::string WheelOfFortuneView::text(std::string_view key) const {
    return assets_.locale ? assets_.locale->getPhrase(key) : std::string(key);
}

ui::Toolkit* WheelOfFortuneView::kit() const {
    return toolkit();
}

// NaN stands for no win waiting, which is also the answer when there is no model.
double WheelOfFortuneView::pendingWin() const {
    return assets_.model ? assets_.model->pendingWinAmount() : std::nan("");
}

void WheelOfFortuneView::setPendingWin(double amount) {
    if (assets_.model) {
        assets_.model->setPendingWinAmount(amount);
    }
}

// The index in the list is the sector number that setWinnerLotData() takes. Lots beyond the end of
// the list are emptied, and surplus prizes are ignored.
void WheelOfFortuneView::setModel(const BonusList& prizes) {
    for (std::size_t i = 0; i < lots_.size(); ++i) {
        lots_[i]->setModel(i < prizes.size() ? prizes[i] : nullptr);
    }
}

void WheelOfFortuneView::clearPriceRow() {
    priceRow_->removeChildren();
}

void WheelOfFortuneView::setSpinPrice(double price) {
    // Cleared before the asset check, so an old price does not stay even when no new one can be
    // drawn.
    clearPriceRow();
    if (!assets_.main) {
        return;
    }
    const double shp = assets_.stageHeight / 100;
    auto widget = std::make_unique<theme::CurrencyContainer>(
        *assets_.main, theme::CurrencyContainer::COINS_ICON, shp * kCoinPriceIconShp);
    widget->setLabelStyleName("theme_style_name_label_large");
    widget->setGap(shp * kCoinPriceGapShp);
    widget->setCurrency(CurrencyType::COINS, price);
    widget->setTouchable(false);
    priceRow_->addChild(std::move(widget));
}

void WheelOfFortuneView::setSpinChipsPrice(double price) {
    clearPriceRow();
    if (!assets_.main) {
        return;
    }
    const double shp = assets_.stageHeight / 100;
    auto widget = std::make_unique<theme::CurrencyContainer>(
        *assets_.main, theme::CurrencyContainer::CHIPS_ICON, shp * kCoinPriceIconShp);
    widget->setLabelStyleName("theme_style_name_label_middle");
    widget->setGap(shp * kCoinPriceGapShp);
    widget->setCurrency(CurrencyType::CHIPS, price, 3);
    widget->setTouchable(false);
    priceRow_->addChild(std::move(widget));
}

void WheelOfFortuneView::setSpinFree() {
    clearPriceRow();
    auto free = std::make_unique<ui::Label>();
    free->setStyleName("theme_style_name_label_middle");
    free->setText("FREE");
    free->setTouchable(false);
    priceRow_->addChild(std::move(free));
}

void WheelOfFortuneView::enableSpinButton() {
    button_->setEnabled(true);
}

void WheelOfFortuneView::disableSpinButton() {
    button_->setEnabled(false);
}

void WheelOfFortuneView::launchLamps() {
    ui::Toolkit* toolkit = kit();
    // A second call while the timer runs is ignored; clear() resets the timer, after which the
    // lamps can be launched again.
    if (toolkit == nullptr || lampTimer_ != runtime::kNoTimer) {
        return;
    }
    // Remembered so that clear() can stop the timer on the runtime that started it, without asking
    // for the toolkit again.
    lampRuntime_ = &toolkit->runtime();
    lampTicks_ = 0;
    lampTimer_ = lampRuntime_->setInterval(LAMPS_PERIOD_MS, [this] { tickLamps(); });
}

void WheelOfFortuneView::tickLamps() {
    ++lampTicks_;
    for (std::size_t k = 0; k < lamps_.size(); ++k) {
        // Neighbours are always in opposite states and swap on each tick. All lamps are lit until
        // the first tick, which leaves the odd ones on; as 64 is even, the pattern also closes
        // between the last lamp and lamp 0.
        if ((static_cast<int>(k) + lampTicks_) % 2 == 0) {
            lamps_[k]->turnOn();
        } else {
            lamps_[k]->turnOff();
        }
    }
}

// Keeps the stored angle and the drum's rotation equal; both onFrame() and the stopping tween go
// through here.
void WheelOfFortuneView::setCurrentWheelAngle(double angle) {
    currentWheelAngle_ = angle;
    drum_->setRotation(angle);
}

void WheelOfFortuneView::startDrumRotation() {
    ui::Toolkit* toolkit = kit();
    if (toolkit == nullptr) {
        return;
    }
    juggler_ = &toolkit->juggler();
    // A tween still stopping the drum or changing the speed would fight with the new spin, and a
    // frame connection left in place would advance the angle twice per frame.
    juggler_->killTweensOf(drum_);
    juggler_->killTweensOf(this);
    frame_.disconnect();
    frame_ = toolkit->runtime().frame().connect([this](std::int64_t elapsed) { onFrame(elapsed); });
    wheelSpeed_ = 0;
    auto speedUp = juggler_->tween(static_cast<const void*>(this), WHEEL_SPEED_UP_DURATION);
    // Tweens the speed field, not the drum; onFrame() turns the speed into movement. The target of
    // 4 pi radians per second is two turns a second.
    speedUp->to(
        motion::Property{this, 1, [this] { return wheelSpeed_; }, [this](double v) { wheelSpeed_ = v; }},
        WHEEL_ROTATION_SPEED);
    speedUp->onComplete([this] { theme::announce(*this, ON_WHEEL_ROTATION_BEGAN); });
}

void WheelOfFortuneView::onFrame(std::int64_t elapsedMs) {
    // By the frame's real time, so that the speed holds at any frame rate.
    double angle = currentWheelAngle_ + wheelSpeed_ * static_cast<double>(elapsedMs) / 1000.0;
    // A long frame can cover more than one turn, hence a loop. At full speed a 16 ms frame adds
    // about 0.2 radians.
    while (angle > kTwoPi) {
        angle -= kTwoPi;
    }
    setCurrentWheelAngle(angle);
}

// Stops the turning drum with the middle of the given sector under the pointer. It needs juggler_,
// so it does nothing if no animation has been started before.
void WheelOfFortuneView::setWinnerLotData(int sectorId) {
    if (juggler_ == nullptr) {
        return;
    }
    // From here the tween alone moves the drum. isTurning() turns false at once, so a later
    // slowDownToRest() has no effect on this stop.
    frame_.disconnect();
    const double v = wheelSpeed_;
    // At zero speed the deceleration would be zero too, and the duration below would divide by it.
    if (v <= 0) {
        return;
    }
    const double a = -v / WHEEL_SLOW_DOWN_DURATION;
    const double lambda = segmentAngle();
    // Turning back by the sector's offset brings its leading edge to the pointer. For sector 4 of
    // 16 this is 2 pi - pi / 2 = 1.5 pi.
    double target = kTwoPi - sectorId * lambda;
    if (target < 0) {
        target += kTwoPi;
    }
    const double t = WHEEL_SLOW_DOWN_DURATION;
    // The first two terms are the distance covered while braking, 6 pi or three whole turns at
    // full speed, so they do not change the final sector. Half a segment less moves the pointer
    // from the edge to the middle: sector 4 of 16 gives 7.4375 pi.
    const double angle = v * t + a * t * t / 2 + target - lambda / 2;
    // The time in which this deceleration covers the angle from zero: about 3.34 seconds for
    // sector 4 of 16 at full speed.
    const double duration = std::sqrt(std::abs(2 * angle / a));
    auto slow = juggler_->tween(static_cast<scene::Node*>(drum_), duration);
    slow->to(motion::Property{drum_, motion::props::kRotation, [this] { return currentWheelAngle_; },
                              [this](double value) { setCurrentWheelAngle(value); }},
             angle);
    slow->ease(motion::Ease::QuadOut);
    slow->onComplete([this] {
        wheelSpeed_ = 0;
        // The panel is set up before the event goes out, so listeners find it already visible.
        showWinnings();
        theme::announce(*this, ON_WHEEL_ROTATION_ENDS);
    });
}

void WheelOfFortuneView::slowDownToRest() {
    // Only a drum driven by onFrame() can be slowed this way.
    if (juggler_ == nullptr || !frame_.connected()) {
        return;
    }
    // Ends a speed-up still in progress, which would write the same field.
    juggler_->killTweensOf(this);
    auto slow = juggler_->tween(static_cast<const void*>(this), WHEEL_SLOW_DOWN_DURATION);
    // onFrame() stays connected and keeps turning the drum by the falling speed, so it coasts on
    // and stops at no chosen sector. From full speed that takes three more turns.
    slow->to(motion::Property{this, 1, [this] { return wheelSpeed_; }, [this](double v) { wheelSpeed_ = v; }},
             0);
    slow->ease(motion::Ease::Linear);
    slow->onComplete([this] {
        frame_.disconnect();
        wheelSpeed_ = 0;
        theme::announce(*this, ON_WHEEL_REST);
    });
}

void WheelOfFortuneView::wheelDarknessBlink() {
    ui::Toolkit* toolkit = kit();
    if (toolkit == nullptr) {
        return;
    }
    juggler_ = &toolkit->juggler();
    // A new blink replaces a running one and starts from the alpha reached so far.
    juggler_->killTweensOf(darkness_);
    auto up = juggler_->tween(static_cast<scene::Node*>(darkness_), WHEEL_DARKNESS_BLINK_UP_DURATION);
    up->to(motion::props::alpha(*darkness_), WHEEL_DARKNESS_BLINK_ALPHA);
    up->onComplete([this] {
        // The second tween is made only when the first is done, so the two never write the alpha
        // together. The whole blink lasts 2 seconds.
        auto down = juggler_->tween(static_cast<scene::Node*>(darkness_), WHEEL_DARKNESS_BLINK_DOWN_DURATION);
        down->to(motion::props::alpha(*darkness_), 0);
        down->onComplete([this] { theme::announce(*this, ON_DARKNESS_BLINK_COMPLETE); });
    });
}

void WheelOfFortuneView::showWinnings() {
    const double amount = pendingWin();
    // NaN means nothing is waiting, and amounts of -1 or less are not shown either; a win of 0
    // does open the panel.
    if (std::isnan(amount) || amount <= -1) {
        return;
    }
    winAmount_->setText(assets_.formatters.numbers ? assets_.formatters.numbers->format(amount, 6)
                                                   : std::string());
    winPanel_->setAlpha(0);
    winPanel_->setVisible(true);
    // Moves the panel to the end of the child list, in front of the rest of the wheel.
    setChildIndex(*winPanel_, numChildren() - 1);
    ui::Toolkit* toolkit = kit();
    if (toolkit == nullptr) {
        // With no toolkit there is nothing to run the fade, so the panel appears at once and the
        // win counts as shown.
        winPanel_->setAlpha(1);
        setPendingWin(std::nan(""));
        return;
    }
    juggler_ = &toolkit->juggler();
    auto fade = juggler_->tween(static_cast<scene::Node*>(winPanel_), WIN_FADE_IN_DURATION);
    fade->to(motion::props::alpha(*winPanel_), 1);
    // The win stays pending in the model until the fade is complete.
    fade->onComplete([this] { setPendingWin(std::nan("")); });
}

void WheelOfFortuneView::onSpinTap() {
    // Tapping drops a win that is still pending, so the end of the new spin cannot show the old
    // amount.
    setPendingWin(std::nan(""));
    if (juggler_ != nullptr) {
        // A fade still running would raise the alpha of the panel hidden below.
        juggler_->killTweensOf(winPanel_);
    }
    winPanel_->setAlpha(0);
    winPanel_->setVisible(false);
    theme::announce(*this, ON_SPIN_BUTTON_TRIGGERED);
}

// Returns the wheel to its resting state and cuts the frame connection, the tweens and the lamp
// timer, all of which call back into this object. It can be run repeatedly, as happens when
// dispose() is followed by the destructor. Prizes, price and a pending win are left as they are.
void WheelOfFortuneView::clear() {
    if (winPanel_ != nullptr) {
        winPanel_->setAlpha(0);
        winPanel_->setVisible(false);
    }
    frame_.disconnect();
    wheelSpeed_ = 0;
    currentWheelAngle_ = 0;
    if (drum_ != nullptr) {
        drum_->setRotation(0);
    }
    if (darkness_ != nullptr) {
        darkness_->setAlpha(0);
    }
    // Null until a first spin, blink or win display has fetched it.
    if (juggler_ != nullptr) {
        juggler_->killTweensOf(this);
        juggler_->killTweensOf(drum_);
        juggler_->killTweensOf(darkness_);
        juggler_->killTweensOf(winPanel_);
    }
    if (lampRuntime_ != nullptr && lampTimer_ != runtime::kNoTimer) {
        lampRuntime_->clearTimer(lampTimer_);
    }
    lampTimer_ = runtime::kNoTimer;
    lampRuntime_ = nullptr;
}

void WheelOfFortuneView::dispose() {
    // Comes before the base class's own teardown because it still works on the child nodes.
    clear();
    BaseView::dispose();
}

}  // namespace qx::rewards
