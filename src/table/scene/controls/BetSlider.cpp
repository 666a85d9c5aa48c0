/*
 * Builds a vertical bet slider with three preset buttons and a leaf showing the amount, and keeps
 * them in step with the slider's value. updateSlider() sets the range for a turn and decides which
 * presets fit, with updating_ silencing reactions meanwhile. After that, drags, taps and moveTo()
 * all end in a change of the slider's value, and valueChanged() is the one place that moves the
 * leaf, rounds to steps, snaps to presets and dispatches the event. The raw pointers refer to
 * children handed to the container.
 */
#include "table/scene/controls/BetSlider.h"

#include <cmath>

#include "core/format/NumberFormatterUtil.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"

namespace qx::table::scene {
namespace {
constexpr double STAGE_HEIGHT = 320;
// Sizes follow the fixed stage height, not the slider's own: presets are 32 wide with a gap of
// 3.2, and the leaf is 80 wide with a gap of 6.4.
constexpr double PRESET_SIZE = STAGE_HEIGHT * 10 / 100;
constexpr double PRESET_GAP = STAGE_HEIGHT * 1 / 100;
constexpr double LEAF_WIDTH = STAGE_HEIGHT * 25 / 100;
constexpr double LEAF_RATIO = 2.9;
constexpr double LEAF_GAP = STAGE_HEIGHT * 2 / 100;
constexpr double TRACK_PART = 0.96;
constexpr double THUMB_PART = 0.6;
constexpr double SNAP_PART = 0.15;
constexpr int LEAF_DIGITS = 5;
}  // namespace

BetPointButton::BetPointButton(std::string caption) {
    setStyleNames({STYLE});
    setLabel(std::move(caption));
}

BetLeaf::BetLeaf(ui::IAssetManager& assets, double width, double height) : width_(width), height_(height) {
    auto bg = std::make_unique<qx::scene::Image>(assets.getTexture("boardBetSlider_leaf"));
    bg->setSize(width, height);
    background_ = &addChild(std::move(bg));
    auto label = std::make_unique<ui::Label>();
    label->setStyleNames({LABEL_STYLE});
    label->setWidth(width * LABEL_PART);
    label->setHeight(height);
    // Puts the label on the right 70 percent: in a leaf 80 wide it starts at 24 and is 56 wide.
    label->setX(width - width * LABEL_PART);
    label_ = &addChild(std::move(label));
    setTouchable(false);
}

void BetLeaf::setCount(double value) {
    // Rounding affects the text only; the slider keeps its exact value.
    label_->setText(format::NumberFormatterUtil::shared().formatNumberString(std::round(value), LEAF_DIGITS));
}

BetSlider::BetSlider(ui::IAssetManager& assets, double width, double height)
    : width_(width), height_(height), half_(width / 2), thumb_(width * THUMB_PART) {
    // Together with half the thumb this padding makes half_, so the thumb's centre travels between
    // half_ and height_ - half_, the path pos() computes. At width 40 the thumb is 24 and the
    // margin 8.
    margin_ = half_ - thumb_ / 2;
    auto track = assets.getScale3LayoutGroup("boardBetSlider_track", false, "vertical");
    track->setSize(width, height * TRACK_PART);
    track->setY(height * (1 - TRACK_PART) / 2);
    addChild(std::move(track));
    for (auto [p, caption] : {std::pair{ALL_IN, "ALL IN"}, {BANK, "BANK"}, {HALF, "1/2"}}) {
        auto button = std::make_unique<BetPointButton>(caption);
        button->setSize(PRESET_SIZE, PRESET_SIZE);
        button->setX((width - PRESET_SIZE) / 2);
        auto& placed = addChild(std::move(button));
        // The preset is copied into the handler because the loop's binding is gone by the time of
        // a tap.
        placed.triggered().connect([this, p = p] { tapPreset(p); });
        presets_[p] = &placed;
    }
    auto slider = std::make_unique<ui::Slider>();
    slider->setStyleNames({STYLE});
    slider->setDirection(ui::Direction::Vertical);
    slider->setSize(width, height);
    // The thumb's size is the slider's own proportion, whatever the picture's size.
    slider->setThumbFactory([side = thumb_] {
        auto thumb = std::make_unique<ui::Button>();
        thumb->setSize(side, side);
        return thumb;
    });
    slider->setMinimumPadding(margin_);
    slider->setMaximumPadding(margin_);
    slider_ = &addChild(std::move(slider));
    slider_->changed().connect([this] { valueChanged(); });
    slider_->beganInteraction().connect([this] { dragStarted(); });
    auto leaf = std::make_unique<BetLeaf>(assets, LEAF_WIDTH, LEAF_WIDTH / LEAF_RATIO);
    leaf->setX(-LEAF_GAP - LEAF_WIDTH);
    leaf_ = &addChild(std::move(leaf));
}

double BetSlider::pos(double v) const {
    const double range = slider_->maximum() - slider_->minimum();
    // An empty range puts every value at the bottom instead of dividing by zero. With width 40,
    // height 300 and a range of 20 to 220, the value 220 lies at 20, 120 at 150 and 20 at 280.
    const double part = range != 0 ? (v - slider_->minimum()) / range : 0;
    return half_ + (height_ - 2 * half_) * (1 - part);
}

double BetSlider::stepped(double v) const {
    const double lo = slider_->minimum(), hi = slider_->maximum();
    v = std::clamp(v, std::min(lo, hi), std::max(lo, hi));
    // Both ends are returned as they are, so an all-in that is not a whole number of steps stays
    // reachable. A step of 0 or less turns rounding off.
    if (v == lo || v == hi || !(step_ > 0)) {
        return v;
    }
    // Steps count from the minimum, not from zero. With 30 to 125 in steps of 20, 77 becomes 70,
    // while 124 rounds to 130 and is clamped to 125.
    return std::clamp(lo + std::round((v - lo) / step_) * step_, std::min(lo, hi), std::max(lo, hi));
}

void BetSlider::placePreset(BetPointButton& preset, double v) {
    preset.setY(pos(v) - PRESET_SIZE / 2);
}

bool BetSlider::passesOverlap(const BetPointButton& p) const {
    for (const auto* q : presets_) {
        // One-sided: p has to lie below every other visible preset by at least the gap. Presets
        // are therefore settled from the top down.
        if (q != &p && q->visible() && p.y() - (q->y() + PRESET_SIZE) < PRESET_GAP) {
            return false;
        }
    }
    return true;
}

bool BetSlider::passesBottom(const BetPointButton& p) const {
    // Keeps a preset clear of the thumb resting at the minimum. At width 40 and height 300 that
    // thumb starts at 268, so a preset 32 high must start above 236.
    return p.y() < height_ - thumb_ - margin_ - PRESET_SIZE;
}

void BetSlider::updateSlider(double minBet, double maxBet, double bank, double maxBlind) {
    // Changing the range or value may fire the slider's change signal while presets still hold the
    // last turn's values.
    updating_ = true;
    slider_->setMinimum(minBet);
    slider_->setMaximum(maxBet);
    step_ = maxBlind;
    // passesOverlap() looks at visible presets, so leftovers from the last turn must be hidden
    // before any is tested.
    for (auto* p : presets_) {
        p->setY(0);
        p->setVisible(false);
    }
    // Converts a distance of 15 percent of the width into an amount. Width 40, height 300 and a
    // range of 200 give 6 / 280 * 200, about 4.3; an empty range gives 0 and nothing snaps.
    snap_ = SNAP_PART * width_ / (width_ / 2 + (height_ - width_)) * (maxBet - minBet);

    auto& allIn = *presets_[ALL_IN];
    placePreset(allIn, maxBet);
    allIn.value = maxBet;
    allIn.setVisible(true);

    auto& pot = *presets_[BANK];
    placePreset(pot, bank);
    pot.value = stepped(bank);
    pot.setVisible(passesOverlap(pot) && bank < maxBet && passesBottom(pot));

    auto& half = *presets_[HALF];
    // Half the bank is rounded to a whole amount with halves going up: 75 gives 38.
    const double v = std::floor(bank / 2 + 0.5);
    placePreset(half, v);
    half.value = stepped(v);
    half.setVisible(passesOverlap(half) && v >= minBet && passesBottom(half));

    slider_->setValue(minBet);
    // The change handler was silenced above, so the leaf has to be placed by hand.
    placeLeaf();
    for (auto* p : presets_) {
        p->ignoresTaps = false;
    }
    updating_ = false;
}

void BetSlider::placeLeaf() {
    leaf_->setY(pos(slider_->value()) - leaf_->height() / 2);
    leaf_->setCount(slider_->value());
}

void BetSlider::moveTo(double v) {
    slider_->setValue(stepped(v));
}

void BetSlider::tapPreset(Preset p) {
    auto& preset = *presets_[p];
    if (preset.ignoresTaps) {
        return;
    }
    moveTo(preset.value);
    // Further taps on this preset are ignored until a drag starts or updateSlider() runs.
    preset.ignoresTaps = true;
}

void BetSlider::dragStarted() {
    for (auto* p : presets_) {
        p->ignoresTaps = false;
    }
}

void BetSlider::valueChanged() {
    if (updating_) {
        return;
    }
    placeLeaf();
    // Hidden, the slider tells nobody: setting up a turn neither snaps nor reaches the panel.
    if (!onStage()) {
        return;
    }
    const double v = slider_->value();
    // A drag lands anywhere on the track; the amount is whole steps above the minimum.
    if (const double whole = stepped(v); whole != v) {
        slider_->setValue(whole);  // a change of its own, announced from there
        return;
    }
    // The first preset within reach ends the search. With a reach of 4.3 and a preset at 100, a
    // value of 97 moves to 100; the nested call finds them equal, stops snapping and announces
    // 100.
    for (auto* p : presets_) {
        if (std::abs(p->value - v) < snap_) {
            if (p->value != v && p->visible()) {
                p->ignoresTaps = true;
                slider_->setValue(p->value);  // a change of its own, announced from there
                return;
            }
            break;
        }
    }
    // Reached only when the value needs no further correction, since the branches above return
    // after setting a new one. Listeners thus get the settled amount, not the steps towards it.
    BetSliderValueEvent event(ON_BET_SLIDER_VALUE_CHANGE, {v}, true);
    dispatchEvent(event);
}

}  // namespace qx::table::scene
