/*
 * Marks the cards whose values belong to the current combination, whichever comes first: the
 * values or the opened card. showBackLight marks cards that are already open, while listeners set
 * up by setCards mark the rest as they open. Both paths share values_ and visible_, so a mark can
 * exist while hidden. The pocket variant also keeps a name label placed against the first and last
 * card of the row.
 */
#include "table/scene/cards/ComboBehaviours.h"

#include <algorithm>

#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "table/scene/cards/CardAnimationState.h"

namespace qx::table::scene {
namespace {
constexpr double STAGE_HEIGHT = 320;
// 320 * 1 / 100 = 3.2, and the height below is 320 * 3.2 / 100 = 10.24.
constexpr double LABEL_PADDING = STAGE_HEIGHT * 1 / 100;
constexpr double LABEL_HEIGHT = STAGE_HEIGHT * 3.2 / 100;
}  // namespace

void BaseComboBehaviour::setCards(const VisualCards* cards) {
    // Without this, cards of the previous list would go on being marked.
    stopListening();
    // The list is not copied and must stay alive while set. Cards added to it later get no
    // listener until setCards is called again.
    cards_ = cards;
    if (!cards_) {
        return;
    }
    for (auto* card : *cards_) {
        listeners_.emplace_back(
            card->view(), CardView::ANIMATION_STATE_CHANGED, [this, card](events::Event&) {
                // values_ is read when the event comes, so a combination set after the cards still
                // counts.
                if (card->animationState() == CardAnimationState::OPENED && isComboCard(*card)) {
                    mark(*card);
                    cardMarked();
                }
            });
    }
}

bool BaseComboBehaviour::isComboCard(const IVisualCard& card) const {
    return std::find(values_.begin(), values_.end(), static_cast<int>(card.value())) != values_.end();
}

void BaseComboBehaviour::mark(IVisualCard& card) {
    card.showAsCombo();
    // With visible_ false the mark is made but stays hidden until setVisible(true).
    card.setComboVisible(visible_);
}

void BaseComboBehaviour::markOpened() {
    if (!cards_) {
        return;
    }
    for (auto* card : *cards_) {
        if (isComboCard(*card) && card->animationState() == CardAnimationState::OPENED) {
            mark(*card);
        }
    }
}

void BaseComboBehaviour::clearMarks() {
    if (!cards_) {
        return;
    }
    for (auto* card : *cards_) {
        card->clearComboView();
    }
}

void BaseComboBehaviour::showBackLight(std::span<const int> values) {
    // Must come before the new values are marked, or cards of the old combination would stay
    // outlined.
    clearMarks();
    values_.assign(values.begin(), values.end());
    markOpened();
}

void BaseComboBehaviour::setVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    if (!cards_) {
        return;
    }
    for (auto* card : *cards_) {
        card->setComboVisible(visible);
    }
}

// cards_ and values_ are kept; only the marks and listeners go.
void BaseComboBehaviour::clear() {
    clearMarks();
    stopListening();
}

PocketComboBehaviour::PocketComboBehaviour(qx::scene::Container& labelContainer, ui::IAssetManager& assets)
    : container_(labelContainer), assets_(assets), label_([this] { return makeLabel(); }) {}

std::unique_ptr<ui::Label> PocketComboBehaviour::makeLabel() {
    auto label = std::make_unique<ui::Label>();
    label->setStyleNames({LABEL_STYLE});
    label->setPaddingLeft(LABEL_PADDING);
    label->setPaddingRight(LABEL_PADDING);
    label->setBackgroundSkin(assets_.getScale3LayoutGroup(LABEL_BACKGROUND));
    label->setHeight(LABEL_HEIGHT);
    label->setTouchable(false);
    // A label made anew starts with the current text, not an empty one.
    label->setText(text_);
    return label;
}

void PocketComboBehaviour::placeLabel() {
    if (!cards_ || cards_->empty()) {
        return;
    }
    // On its container first: the label measures with the styles it finds from there.
    label_.addTo(container_);
    auto& label = label_.get();
    container_.setChildIndex(label, container_.numChildren() - 1);
    // Brings the label's size up to date, which the position below depends on.
    label.validate();
    const auto& first = cards_->front()->view();
    const auto& last = cards_->back()->view();
    label.setY(first.y() + first.cardHeight() - label.height());
    // With first.x 100, last.x 160 and a label 40 wide, x is 130 - 20 = 110.
    label.setX((first.x() + last.x()) / 2 - label.width() / 2);
}

void PocketComboBehaviour::setCards(const VisualCards* cards) {
    BaseComboBehaviour::setCards(cards);
    placeLabel();
}

void PocketComboBehaviour::showBackLight(std::span<const int> values) {
    BaseComboBehaviour::showBackLight(values);
    placeLabel();
}

void PocketComboBehaviour::setVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    // Set before markOpened, because mark copies it into each card.
    visible_ = visible;
    markOpened();
    placeLabel();
}

void PocketComboBehaviour::showHint(const std::string& name) {
    text_ = name;
    label_.get().setText(name);
    placeLabel();
}

void PocketComboBehaviour::hideHint() {
    label_.removeFromParent();
}

void PocketComboBehaviour::clear() {
    BaseComboBehaviour::clear();
    // Emptied before label_.get(), which may have to build the label from text_.
    text_.clear();
    label_.get().setText("");
    label_.removeFromParent();
}

}  // namespace qx::table::scene
