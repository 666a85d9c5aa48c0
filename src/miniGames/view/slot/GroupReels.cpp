/*
 * Builds a block of symbol reels and spins them. setValues only stores the symbols; the next draw
 * makes one Reel per inner list and registers it with the SlotController. turnUp winds the reels
 * up, after which each loops over its strip until turnDown asks for a stop, and each then eases
 * onto its symbol from its next loop boundary. The controller reports start and stop through two
 * callbacks, which the block announces as events. Tweens hold plain references to the reels, so
 * they must be removed before the reels are destroyed.
 */
#include "miniGames/view/slot/GroupReels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "miniGames/view/components/MiniGameParts.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"

namespace qx::miniGames {

// ---- Slot.

Slot::Slot(std::int32_t value, std::shared_ptr<scene::Texture> texture, double w, double h)
    : value_(value), h_(h) {
    auto image = std::make_unique<scene::Image>(std::move(texture));
    image->setTouchable(false);
    // The picture is a centred square: a slot of 88 by 100 gets a side of 88 - 16 = 72 at x 8, y
    // 14. The lower bound of 0 covers slots smaller than the two margins.
    const double side = std::max(0.0, std::min(w, h) - 2 * PADDING);
    image->setSize(side, side);
    image->setPosition((w - side) / 2, (h - side) / 2);
    addChild(std::move(image));
}

// ---- Reel.

Reel::Reel(int index, double w, double h, std::shared_ptr<scene::Texture> drum)
    : index_(index), w_(w), h_(h) {
    auto background = std::make_unique<scene::Image>(std::move(drum));
    background->setSize(w, h);
    background->setTouchable(false);
    addChild(std::move(background));
    strip_ = &addChild(std::make_unique<scene::Container>());
    strip_->setTouchable(false);
}

void Reel::addSlot(std::unique_ptr<Slot> slot) {
    const double k = static_cast<double>(slots_.size());
    // Slots are stacked upward: with a height of 100 they sit at 0, -103, -206. A growing offset
    // moves the strip down and brings the later ones into the window.
    slot->setPosition(0, -k * (slot->slotHeight() + GAP));
    slots_.push_back(&strip_->addChild(std::move(slot)));
}

// Moves every slot but the last behind it, so the last becomes the first. Slots a, b, c at 0,
// -103, -206 become c, a, b at -206, -309, -412; c itself has not moved. Fewer than two slots
// leave nothing to rotate.
void Reel::rebase() {
    if (slots_.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i + 1 < slots_.size(); ++i) {
        Slot* first = slots_.front();
        slots_.erase(slots_.begin());
        first->setPosition(0, slots_.back()->y() - GAP - first->slotHeight());
        slots_.push_back(first);
    }
}

// Shifts the strip back to the origin and clears the offset together. In the example above, c goes
// from -206 to 0 while an offset of 206 goes to 0, so the window shows the same picture before and
// after.
void Reel::normalize() {
    for (std::size_t k = 0; k < slots_.size(); ++k) {
        slots_[k]->setPosition(0, -static_cast<double>(k) * (slots_[k]->slotHeight() + GAP));
    }
    setSpinValue(0);
}

double Reel::getSlotTargetByIndex(std::optional<std::size_t> index) const {
    if (slots_.empty()) {
        return 0;
    }
    // No index means the last slot, and an index past the end is clamped to it.
    const std::size_t i = std::min(index.value_or(slots_.size() - 1), slots_.size() - 1);
    return -slots_[i]->y();
}

double Reel::getSlotTargetByValue(std::int32_t value) const {
    // If the reel holds the value twice, the first slot in the current order wins.
    for (Slot* slot : slots_) {
        if (slot->value() == value) {
            return -slot->y();
        }
    }
    throw std::runtime_error("Slot not found");
}

void Reel::setSpinValue(double value) {
    spin_ = value;
    strip_->setY(value);
}

std::int32_t Reel::shownValue() const {
    // The slot whose strip position the offset brings into the window.
    const Slot* shown = nullptr;
    for (const Slot* slot : slots_) {
        // The slot nearest the window's origin counts as shown. With slots 103 apart and an offset
        // of 60, the first is 60 away and the second 43, so the second is chosen; an empty reel
        // gives 0.
        if (!shown || std::abs(slot->y() + spin_) < std::abs(shown->y() + spin_)) {
            shown = slot;
        }
    }
    return shown ? shown->value() : 0;
}

// ---- Controller.

SlotController::SlotController(motion::Juggler& juggler, std::function<int(int, int)> random)
    : juggler_(juggler), random_(std::move(random)) {}

SlotController::~SlotController() {
    clearAllReels();
}

void SlotController::addReel(Reel& reel) {
    if (std::find(reels_.begin(), reels_.end(), &reel) == reels_.end()) {
        reels_.push_back(&reel);
    }
}

void SlotController::clearAllReels() {
    // The tweens go first because their callbacks refer to the reels and to this controller. The
    // reels are forgotten as well, so a later turnUp moves only those added since.
    for (auto& tween : tweens_) {
        if (tween) {
            juggler_.remove(*tween);
        }
    }
    tweens_.clear();
    reels_.clear();
    playing_ = false;
}

void SlotController::turnUp() {
    playing_ = true;
    result_.reset();
    // Entry i holds the current tween of reel i; the loop and then the landing replace the wind-up
    // there, so clearAllReels can find whichever one is running.
    tweens_.assign(reels_.size(), nullptr);
    for (std::size_t i = 0; i < reels_.size(); ++i) {
        Reel& reel = *reels_[i];
        // 0 or 0.01 s apart, reel by reel.
        const double step = random_ ? random_(0, 1) / 100.0 : 0;
        auto tween = juggler_.tween(static_cast<const void*>(&reel), DURATION * 1.1);
        auto& r = reel;
        tween
            ->fromTo(motion::Property{&reel, 1, [&r] { return r.spinValue(); },
                                      [&r](double v) { r.setSpinValue(v); }},
                     reel.spinValue(), reel.spinValue() + reel.reelHeight() / 2)
            .delay(static_cast<double>(i) * step)
            .ease(motion::Ease::BackIn)
            .onComplete([this, &r] { windUpEnded(r); });
        tweens_[i] = tween;
    }
}

void SlotController::windUpEnded(Reel& reel) {
    // Set before the check below, so the last reel to finish its wind-up is the one that reports
    // the start.
    reel.isRotation = true;
    reel.rebase();
    reel.normalize();
    if (std::all_of(reels_.begin(), reels_.end(), [](Reel* r) { return r->isRotation; }) &&
        onRotationStarted) {
        onRotationStarted();
    }
    const auto index =
        static_cast<std::size_t>(std::find(reels_.begin(), reels_.end(), &reel) - reels_.begin());
    // One pass runs from the first slot to the last, 5 * 103 = 515 for six slots of height 100.
    // The slot it ends on is the one boundary puts first, so the next pass continues without a
    // jump. A stop requested during the wind-up takes effect at the end of the first pass.
    auto loop = juggler_.tween(static_cast<const void*>(&reel), DURATION);
    loop->fromTo(motion::Property{&reel, 1, [&reel] { return reel.spinValue(); },
                                  [&reel](double v) { reel.setSpinValue(v); }},
                 0, reel.getSlotTargetByIndex())
        .ease(motion::Ease::Linear)
        .repeat(INT_MAX)
        .onRepeat([this, &reel] { boundary(reel); });
    if (index < tweens_.size()) {
        tweens_[index] = loop;
    }
}

// Runs at each repeat of a reel's loop. It always renews the strip; only after turnDown has
// cleared playing_ does it go on to replace the loop with the landing.
void SlotController::boundary(Reel& reel) {
    reel.rebase();
    reel.normalize();
    if (playing_) {
        return;
    }
    const auto index =
        static_cast<std::size_t>(std::find(reels_.begin(), reels_.end(), &reel) - reels_.begin());
    std::int32_t symbol = reel.shownValue();
    // The result is read by the reel's own index. A result too short for this reel leaves it on
    // the symbol it shows.
    if (result_ && static_cast<std::size_t>(reel.index()) < result_->size()) {
        symbol = (*result_)[static_cast<std::size_t>(reel.index())];
    }
    double target = 0;
    try {
        target = reel.getSlotTargetByValue(symbol);
    } catch (const std::runtime_error&) {
        // A symbol the reel does not hold: it lands on the one it shows.
        target = 0;
    }
    // The endless loop has to go before the landing starts, or both would write the same offset.
    if (index < tweens_.size() && tweens_[index]) {
        juggler_.remove(*tweens_[index]);
    }
    // The offset starts at 0 after normalize, so a symbol in third place on slots 100 high lands
    // at 206. If the symbol is already first, the reel stands still for the tween's length and
    // then counts as stopped.
    auto land = juggler_.tween(static_cast<const void*>(&reel), DURATION);
    land->fromTo(motion::Property{&reel, 1, [&reel] { return reel.spinValue(); },
                                  [&reel](double v) { reel.setSpinValue(v); }},
                 reel.spinValue(), target)
        .ease(motion::Ease::CubicOut)
        .onComplete([this, &reel] {
            // Cleared before the check, so the stop is reported once the last turning reel has
            // landed.
            reel.isRotation = false;
            if (std::none_of(reels_.begin(), reels_.end(), [](Reel* r) { return r->isRotation; }) &&
                onRotationStop) {
                onRotationStop();
            }
        });
    if (index < tweens_.size()) {
        tweens_[index] = land;
    }
}

// Only records the request: isPlaying turns false at once, while the reels go on until their next
// boundary and landing.
void SlotController::turnDown(std::optional<std::vector<std::int32_t>> result) {
    result_ = std::move(result);
    playing_ = false;
}

// ---- Block.

GroupReels::GroupReels(ui::IAssetManager& assets, motion::Juggler& juggler,
                       std::function<int(int, int)> random)
    : assets_(assets),
      controller_(juggler, std::move(random)),
      separatorPool_(kSeparators, [a = &assets] { return picture(*a, "separate_line2"); }) {
    black_ = &addChild(std::make_unique<scene::Quad>(1, 1, scene::Color::black()));
    reelLayer_ = &addChild(std::make_unique<scene::Container>());
    topShadow_ = &addChild(picture(assets, "slot_shadow"));
    bottomShadow_ = &addChild(picture(assets, "slot_shadow"));
    auto border = std::make_unique<scene::Image>(assets.getTexture("slot_border"));
    if (border->texture()) {
        // Keeps a fifth of the texture unstretched along each edge: for one of 100 by 50, 20 at
        // the sides and 10 at top and bottom.
        const auto& t = *border->texture();
        border->setScale9Grid(
            scene::Rect{t.width() * 0.2, t.height() * 0.2, t.width() * 0.6, t.height() * 0.6});
    }
    border->setTouchable(false);
    border_ = &addChild(std::move(border));
    leftArrow_ = &addChild(picture(assets, "slot_arrow"));
    rightArrow_ = &addChild(picture(assets, "slot_arrow"));
    // A nearly invisible button that draw stretches over the whole block. It starts disabled, so
    // taps announce nothing until setIsTriggerEnabled(true).
    auto tap = std::make_unique<ui::Button>();
    auto skin = std::make_unique<scene::Quad>(1, 1, scene::Color::black());
    skin->setAlpha(0.01);
    tap->setDefaultSkin(std::move(skin));
    tap->setHasLabelRenderer(false);
    tap->setEnabled(false);
    tap->triggered().connect([this] { theme::announce(*this, TRIGGERED); });
    tap_ = &addChild(std::move(tap));
    controller_.onRotationStarted = [this] { theme::announce(*this, ON_ROTATION_STARTED); };
    controller_.onRotationStop = [this] { theme::announce(*this, ON_ROTATION_STOP); };
}

double GroupReels::separatorWidth() const {
    const auto texture = assets_.getTexture("separate_line2");
    return texture ? texture->width() : 2;
}

GroupReels::~GroupReels() {
    // The reels are children of this node and still exist here, so their tweens are removed while
    // their targets are alive.
    controller_.clearAllReels();
}

void GroupReels::setValues(std::vector<std::vector<std::int32_t>> values) {
    values_ = std::move(values);
    // The reels are rebuilt in draw; until then reels() returns the former ones.
    dirty_ = true;
    markStale(ui::Aspect::Layout);
}

void GroupReels::setPadding(double top, double right, double bottom, double left) {
    top_ = top, right_ = right, bottom_ = bottom, left_ = left;
    dirty_ = true;
    markStale(ui::Aspect::Layout);
}

void GroupReels::setIsTriggerEnabled(bool enabled) {
    tap_->setEnabled(enabled);
}

void GroupReels::rebuild() {
    // The controller lets go of the old reels before removeChildren drops them.
    controller_.clearAllReels();
    reelLayer_->removeChildren();
    reels_.clear();
    const double w = actualWidth(), h = actualHeight();
    const auto n = values_.size();
    if (n == 0) {
        return;
    }
    // The width left after side paddings and gaps is shared equally. For a width of 300, side
    // paddings of 15, a gap of 3 and three reels, each is (300 - 30 - 6) / 3 = 88 wide, at x 15,
    // 106 and 197.
    const double reelW = (w - left_ - right_ - gap_ * static_cast<double>(n - 1)) / static_cast<double>(n);
    const double reelH = h - top_ - bottom_;
    for (std::size_t i = 0; i < n; ++i) {
        auto reel =
            std::make_unique<Reel>(static_cast<int>(i), reelW, reelH, assets_.getTexture("slot_drum"));
        reel->setPosition((reelW + gap_) * static_cast<double>(i) + left_, top_);
        for (std::int32_t v : values_[i]) {
            reel->addSlot(std::make_unique<Slot>(v, assets_.getTexture("reel_item_" + std::to_string(v)),
                                                 reelW, reelH));
        }
        reel->setClipRect(scene::Rect{0, 0, reelW, reelH});
        controller_.addReel(*reel);
        reels_.push_back(&reelLayer_->addChild(std::move(reel)));
    }
}

void GroupReels::draw() {
    const double w = actualWidth(), h = actualHeight();
    // A rebuild replaces the reels and ends a running spin, so it happens only for new values,
    // padding or size; other layouts leave the reels turning.
    if (dirty_ || isStale(ui::Aspect::Size)) {
        dirty_ = false;
        rebuild();
    }
    black_->setWidth(w - 10);
    black_->setHeight(h - 10);
    black_->setPosition(5, 5);
    // All separators return to the pool before new ones are taken, so the same images can serve
    // again. The cast holds because this list contains only images obtained from that pool.
    for (scene::Image* separator : separators_) {
        separatorPool_.set(
            std::unique_ptr<scene::Image>(static_cast<scene::Image*>(removeChild(*separator).release())));
    }
    separators_.clear();
    const double innerW = w - left_ - right_;
    const double separatorW = separatorWidth();
    auto separator = [&](double x) {
        auto line = separatorPool_.get();
        line->setSize(separatorW, h);
        line->setPosition(x, 0);
        // Inserted just after the reel layer, which puts the lines over the reels but under the
        // shadows, border and tap button.
        separators_.push_back(
            &addChildAt(std::move(line), static_cast<std::size_t>(childIndex(*reelLayer_) + 1)));
    };
    // One line ends where the first reel begins, or starts at 0 if the padding is narrower than
    // the line; each reel then gets one at its right edge, four lines for three reels.
    separator(std::max(0.0, left_ - separatorW));
    for (Reel* reel : reels_) {
        separator(reel->x() + reel->reelWidth());
    }
    border_->setSize(w, h);
    for (scene::Image* shadow : {topShadow_, bottomShadow_}) {
        shadow->setSize(innerW, shadow->texture() ? shadow->texture()->height() : 8);
    }
    topShadow_->setPosition(left_, top_);
    bottomShadow_->setScaleY(-1);
    bottomShadow_->setPosition(left_, h - bottom_);
    leftArrow_->setPosition(0, (h - leftArrow_->height()) / 2);
    rightArrow_->setScaleX(-1);
    rightArrow_->setPosition(w, (h - rightArrow_->height()) / 2);
    tap_->setSize(w, h);
}

}  // namespace qx::miniGames
