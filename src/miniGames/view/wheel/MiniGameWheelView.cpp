/*
 * Turns the wheel in two phases driven by the juggler. A repeating step adds the current speed to
 * the angle while a tween raises that speed; when the tween ends, a second tween takes over the
 * angle and eases it to the chosen sector. The multiplier may arrive in either phase: during the
 * first it only changes the choice, after it the slowdown starts afresh. Every change of angle
 * passes through setAngle(), and clear() ends whatever is running.
 */
#include "miniGames/view/wheel/MiniGameWheelView.h"

#include <cmath>

#include "miniGames/model/wheel/WheelRules.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/ui/IAssetManager.h"

namespace qx::miniGames {

// ---- One sector's label.

void WheelOfFortuneLot::setBonus(const MiniWheelBonus& bonus) {
    showText("x " + std::to_string(bonus.winRate));
}

void WheelOfFortuneLot::showText(const std::string& text) {
    // The label is created with the first text. The layout is repeated only when the text changes,
    // with the sizes kept from the last layout() call.
    if (!label_) {
        auto label = std::make_unique<ui::Label>();
        label->setStyleName(style_);
        label->setTouchable(false);
        label_ = &addChild(std::move(label));
    }
    if (label_->text() != text) {
        label_->setText(text);
        layout(length_, thickness_);
    }
}

void WheelOfFortuneLot::layout(double length, double thickness) {
    length_ = length;
    thickness_ = thickness;
    // The sizes are stored even without a label, so that showText() can place one created later.
    if (!label_) {
        return;
    }
    if (!label_->hasStyleName(style_)) {
        label_->setStyleName(style_);
    }
    // Brings the label's width up to date before it is used for centring.
    label_->validate();
    // The strip points up from the centre: its outer end is at -length.
    label_->setPosition(-label_->actualWidth() / 2, -length);
}

// ---- The page.

MiniGameWheelView::MiniGameWheelView(ui::IAssetManager& assets, motion::Juggler& juggler, double width,
                                     double height)
    : MiniGameView(assets, width, height), juggler_(juggler) {
    build();
    auto clip = std::make_unique<scene::Container>();
    clip_ = &addChildAt(std::move(clip), 2);
    wheel_ = &clip_->addChild(std::make_unique<WheelContainer>());
    drum_ = &wheel_->addChild(picture(assets, "miniWheel"));
    for (int i = 0; i < WheelRules::LOTS_NUM; ++i) {
        lots_.push_back(&wheel_->addChild(std::make_unique<WheelOfFortuneLot>()));
    }
    stroke_ = &addChild(picture(assets, "miniWheelStroke"));
    arrow_ = &addChild(picture(assets, "miniWheelArrow"));
    auto tap = std::make_unique<ui::Button>();
    auto skin = std::make_unique<scene::Quad>(1, 1, scene::Color::black());
    skin->setAlpha(0.01);
    tap->setDefaultSkin(std::move(skin));
    tap->setHasLabelRenderer(false);
    tap->triggered().connect([this] { theme::announce(*this, ON_TRIGGERED_WHEEL); });
    tapArea_ = &addChild(std::move(tap));
    tapArea_->setEnabled(false);
}

MiniGameWheelView::~MiniGameWheelView() {
    // The step and the tweens call back into this view, so none may stay in the juggler after it.
    clear();
}

void MiniGameWheelView::setPrizes(const std::vector<MiniWheelBonus>& prizes) {
    prizes_ = prizes;
    // Sectors and prizes are paired by index; a surplus on either side is ignored here.
    for (std::size_t i = 0; i < lots_.size() && i < prizes.size(); ++i) {
        lots_[i]->setBonus(prizes[i]);
    }
}

void MiniGameWheelView::setAngle(double angle) {
    angle_ = WheelRules::normalize(angle);
    wheel_->setRotation(angle_);
}

// The first sector with the multiplier wins. If none has it, sector_ keeps its earlier value and
// the wheel still has somewhere to land.
void MiniGameWheelView::choose(std::int32_t multiplier) {
    for (std::size_t i = 0; i < prizes_.size(); ++i) {
        if (prizes_[i].winRate == multiplier) {
            sector_ = static_cast<int>(i);
            return;
        }
    }
}

void MiniGameWheelView::stopStepping() {
    if (stepping_) {
        juggler_.remove(*stepping_);
        stepping_.reset();
    }
}

void MiniGameWheelView::startDrumRotation(std::function<void()> tick) {
    // Ends a spin still under way, so that two steps never turn the wheel at once.
    clear();
    tick_ = std::move(tick);
    ticks_ = 0;
    tickPeriod_ = 10;
    spinUpFinished_ = false;
    wheel_->wheelSpeed = 0;
    // The per-frame turning, on a fixed step of the runtime clock.
    stepping_ = juggler_.delayedCall(
        1 / WheelRules::STEP_RATE,
        [this] {
            ++ticks_;
            if (ticks_ % tickPeriod_ == 0 && tick_) {
                tick_();
            }
            setAngle(angle_ + wheel_->wheelSpeed / WheelRules::STEP_RATE);
        },
        this);
    stepping_->repeat(-1);
    speedUp_ = juggler_.tween(static_cast<const void*>(this), WheelRules::SPIN_UP_DURATION);
    speedUp_->fromTo(motion::props::value(wheel_->wheelSpeed), 0, WheelRules::TOP_SPEED)
        .ease(motion::Ease::Linear)
        .onComplete([this] {
            // From here on a late result starts its own slowdown. Without a result yet, the wheel
            // heads for the sector chosen earlier.
            speedUp_.reset();
            spinUpFinished_ = true;
            setWinnerLotData();
        });
}

void MiniGameWheelView::setResultCombination(std::int32_t multiplier) {
    choose(multiplier);
    if (spinUpFinished_) {
        setWinnerLotData();
    }
}

// Can interrupt a slowdown and begin another from the current angle. The slowdown writes only the
// angle, so wheelSpeed still holds the speed that the spin-up left.
void MiniGameWheelView::setWinnerLotData() {
    stopStepping();
    if (slowDown_) {
        juggler_.remove(*slowDown_);
        slowDown_.reset();
    }
    const auto slow = WheelRules::slowDown(wheel_->wheelSpeed, sector_);
    // The tween runs on an unreduced angle; every write is reduced by whole turns.
    auto raw = std::make_shared<double>(angle_);
    slowDown_ = juggler_.tween(static_cast<const void*>(wheel_), slow.duration);
    slowDown_
        ->fromTo(motion::Property{raw.get(), 1, [raw] { return *raw; },
                                  [this, raw](double v) {
                                      *raw = v;
                                      setAngle(v);
                                  }},
                 angle_, slow.target)
        .ease(motion::Ease::QuadOut)
        .onUpdate([this] {
            ++ticks_;
            if (ticks_ % tickPeriod_ == 0) {
                // Each sound lengthens the period, so the sounds thin out as the wheel slows.
                // Starting from 240 ticks with period 10, they fall on 250, 260, 270, 280, 300,
                // 360 and 420.
                tickPeriod_ += 10;
                if (tick_) {
                    tick_();
                }
            }
        })
        .onComplete([this] {
            // Released before the announcement, so listeners see isSlowingDown() as false and may
            // start a new spin without its tween being dropped here.
            slowDown_.reset();
            theme::announce(*this, ON_WHEEL_SLOW_DOWN);
        });
}

// Puts the wheel straight onto the sector, with no tween.
void MiniGameWheelView::showLastGameWinPrize(std::int32_t multiplier) {
    choose(multiplier);
    setAngle(WheelRules::lastGameAngle(sector_));
}

void MiniGameWheelView::clear() {
    stopStepping();
    for (auto* tween : {&speedUp_, &slowDown_}) {
        if (*tween) {
            juggler_.remove(**tween);
            tween->reset();
        }
    }
}

void MiniGameWheelView::setEnableWheelTriggeredListener(bool enabled) {
    tapArea_->setEnabled(enabled);
}

void MiniGameWheelView::layoutContent() {
    MiniGameView::layoutContent();
    const double w = actualWidth(), h = actualHeight();
    const double side = h * 0.73;
    const double cy = middlePanelTop() - 2;
    clip_->setPosition(0, 0);
    // The wheel's centre lies on the lower edge of this rectangle, so only its upper half is
    // visible.
    clip_->setClipRect(scene::Rect{0, 0, w, cy});
    drum_->setSize(side, side);
    // Centres the picture on the container's origin, the point it turns around.
    drum_->setPosition(-side / 2, -side / 2);
    wheel_->setPosition(w / 2, cy);
    // Keeps the labels inside the rim. With h 300 the radius is 109.5: w 300 gives a length of 96,
    // while w 400 would give 128 and is cut to 100.74.
    const double length = w * 0.32 > side / 2 ? side / 2 * 0.92 : w * 0.32;
    const double thickness = scene::Stage::kLogicalHeight * 0.04;
    for (std::size_t i = 0; i < lots_.size(); ++i) {
        lots_[i]->setLabelStyleName("theme_style_name_label_small_gold");
        // The half puts the label in the middle of its sector: number 3 is turned by 3.5 sectors,
        // plus a small fixed shift.
        lots_[i]->setRotation((static_cast<double>(i) + 0.5) * WheelRules::SECTOR + 0.025);
        lots_[i]->layout(length, thickness);
    }
    const double strokeW = h * 0.78;
    stroke_->setSize(strokeW, strokeW / 2);
    stroke_->setPosition((w - strokeW) / 2, cy - strokeW / 2);
    if (arrow_->texture()) {
        // From the centre line up past the rim, so the sector straight above is the one pointed at.
        const double ah = side / 2 + 6;
        // A sixth of the width that the picture's proportions would give: a 120 by 60 texture at
        // height 100 becomes about 33 wide.
        const double aw = arrow_->texture()->width() * ah / arrow_->texture()->height() / 6;
        arrow_->setSize(aw, ah);
        arrow_->setPosition((w - aw) / 2, cy - ah);
    }
    tapArea_->setSize(strokeW, strokeW / 2);
    tapArea_->setPosition((w - strokeW) / 2, cy - strokeW / 2);
}

}  // namespace qx::miniGames
