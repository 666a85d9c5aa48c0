/*
 * Shows one amount as a plate, a chip and a counting label, and lends the chip's place to flights
 * that begin or end here. addChips stores the chip and sets the counter going; takeChips counts to
 * 0 and gives the chip away at once, while plate and label stay until countEnded sees the zero.
 * The stack holds its chip on loan and returns it to the factory unless getChips has passed it on.
 */
#include "table/scene/chips/StackOfChips.h"

#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "table/scene/chips/ChipsFactory.h"
#include "theme/controls/ShiftingTextFieldDefaultFormatter.h"

namespace qx::table::scene {
namespace {
// Zero hidden, the compact form (1500 reads 2K).
const std::shared_ptr<const theme::ShiftingTextFieldDefaultFormatter>& amountFormat() {
    // One formatter, made on first use, serves the counters and format alike, so both write an
    // amount the same way.
    static const auto format = std::make_shared<const theme::ShiftingTextFieldDefaultFormatter>(false, true);
    return format;
}
}  // namespace

std::string StackOfChips::format(double value) {
    return amountFormat()->format(value);
}

// counter_ is given the label that label_ holds, so label_ must stay declared before counter_ in
// the class.
StackOfChips::StackOfChips(ChipsFactory& factory, ui::IAssetManager& assets, runtime::IRuntime& runtime)
    : factory_(factory),
      assets_(assets),
      label_([] {
          auto label = std::make_unique<ui::Label>();
          label->setStyleNames({LABEL_STYLE});
          label->setText("0");
          label->setTouchable(false);
          return label;
      }),
      counter_(runtime, &label_.get(), amountFormat()) {
    height_ = factory.metrics().betContainerHeight();
    width_ = height_ * WIDTH_TO_HEIGHT;
    auto background = assets.getScale3LayoutGroup(BACKGROUND);
    background->setSize(width_, height_);
    background->setVisible(false);
    background_ = &addChild(std::move(background));
    counted_ = events::ScopedListener(counter_, theme::ShiftingTextField::COMPLETE,
                                      [this](events::Event&) { countEnded(); });
}

// The take callback goes first, so nothing that happens during disposal can call out with a
// half-destroyed stack.
StackOfChips::~StackOfChips() {
    takeCallback_ = nullptr;
    counter_.dispose();
    if (chip_) {
        factory_.releaseChip(chip_);
        chip_ = nullptr;
    }
}

double StackOfChips::chipX() const {
    return align_ == Align::Right ? width_ : 0;
}

double StackOfChips::chipY() const {
    return height_ / 2;
}

void StackOfChips::setChipAlign(std::string_view align) {
    if (align == "left") {
        align_ = Align::Left;
    } else if (align == "right") {
        align_ = Align::Right;
    }
}

const ui::Label* StackOfChips::amountLabel() const {
    const auto* label = label_.peek();
    return label && label->parent() == this ? label : nullptr;
}

// The label leaves half a chip free at the chip's end. With a width of 56 and a chip size of 20 it
// is 46 wide, starting at x 10 for a left chip and at 0 for a right one.
void StackOfChips::placeLabel() {
    auto& label = label_.get();
    const double half = factory_.metrics().chipSize() / 2;
    label.setX(align_ == Align::Right ? 0 : half);
    label.setY(0);
    label.setWidth(width_ - half);
    label.setHeight(height_);
    label_.addTo(*this);
}

void StackOfChips::addChips(Chip* chip, bool animate) {
    chip_ = chip;
    background_->setVisible(true);
    placeLabel();
    // A null chip still shows the plate and the label, with the counter left as it was.
    if (!chip) {
        return;
    }
    if (animate) {
        counter_.tween(chip->amount());
        return;
    }
    counter_.update(chip->amount());
    showChips();
}

Chip* StackOfChips::takeChips(TakeCallback complete) {
    takeCallback_ = std::move(complete);
    counter_.tween(0);
    return getChips();
}

void StackOfChips::showChips() {
    if (!chip_) {
        return;
    }
    chip_->addTo(*this);
    chip_->view().setPosition(chipX(), chipY());
}

// The caller takes over the duty to release the chip: with chip_ null, neither clear nor the
// destructor will do it.
Chip* StackOfChips::getChips() {
    Chip* chip = chip_;
    if (chip) {
        chip->removeFromParent();
    }
    chip_ = nullptr;
    return chip;
}

void StackOfChips::clear() {
    if (chip_) {
        factory_.releaseChip(chip_);
        chip_ = nullptr;
    }
    background_->setVisible(false);
    label_.removeFromParent();
    counter_.update(0);
}

void StackOfChips::countEnded() {
    // A count that ends above zero, as after an animated addChips, leaves the plate and label
    // standing.
    if (counter_.value() == 0) {
        background_->setVisible(false);
        label_.removeFromParent();
    }
    if (takeCallback_) {
        takeCallback_(*this);
    }
}

}  // namespace qx::table::scene
