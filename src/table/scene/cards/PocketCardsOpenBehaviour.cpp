#include "table/scene/cards/PocketCardsOpenBehaviour.h"

namespace qx::table::scene {

void PocketCardsOpenBehaviour::open(std::span<const int> values, bool animate) {
    clear();
    factory_.createPlayerHandOpenCards(values, cards_);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        auto* card = cards_[i];
        card->view().setPosition(static_cast<double>(i) * card->view().cardWidth() / CARDS_SHIFT_RATIO, 0);
        card->open(animate);
        card->addTo(container_);
    }
}

void PocketCardsOpenBehaviour::fold() {
    for (auto* card : cards_) {
        card->showAsFold();
    }
}

void PocketCardsOpenBehaviour::clear() {
    factory_.releaseVisualCards(cards_);
    // Whatever else lies there (the combination's name) is its holder's to take back:
    // a held node that goes down with the container is remade by its holder.
    container_.removeChildren();
}

}  // namespace qx::table::scene
