/*
 * Lends out drawable cards as raw pointers while keeping ownership itself. A card moves from pool_
 * into out_ when created and back into pool_ when released, so out_ tells which pointers are on
 * loan. One of the init overloads has to run before a card is created; the create methods for a
 * given place then build on createVisualCard and add their size. Value operations bypass all this
 * and go to values_.
 */
#include "table/scene/cards/CardsFactory.h"

#include <stdexcept>
#include <string>

#include "table/scene/cards/Card.h"

namespace qx::table::scene {

CardsFactory::CardsFactory(ICardBatchProvider& pictures, ITweenFactory& tweens, ISoundEffects* sounds)
    : pictures_(pictures), tweens_(tweens), sounds_(sounds) {}

CardsFactory::~CardsFactory() {
    // Cards still out are dropped with their views off the screen.
    for (auto& [card, owned] : out_) {
        // Runs before the members are destroyed: out_ frees the cards after this body, and a tween
        // still running would be left with a dead view.
        tweens_.killTweensOf(owned->view());
        owned->removeFromParent();
    }
}

// Reached only through the default pool's callback, so made_ stays 0 when a custom pool is used.
std::unique_ptr<IVisualCard> CardsFactory::makeCard() {
    ++made_;
    return std::make_unique<Card>(pictures_, tweens_, sounds_);
}

void CardsFactory::init(const IGameObjectDescriptor& metrics) {
    if (!pool_) {
        pool_ = customPool_ ? customPool_()
                            : std::make_unique<VisualCardsPool>(VISUAL_CARDS_IN_ADVANCE,
                                                                [this] { return makeCard(); });
    }
    // Only the address is kept, so the metrics must outlive every later create call.
    metrics_ = &metrics;
}

void CardsFactory::init(resources::IGameObjectDescriptor& descriptor) {
    const auto* metrics = dynamic_cast<const IGameObjectDescriptor*>(&descriptor);
    if (!metrics) {
        throw std::invalid_argument("CardsFactory: the descriptor holds no card sizes");
    }
    // The const argument selects the other overload, so this does not call itself.
    init(*metrics);
}

void CardsFactory::requireInit() const {
    if (!pool_ || !metrics_) {
        throw std::logic_error("CardsFactory: init first");
    }
}

IVisualCard* CardsFactory::createVisualCard(int value) {
    requireInit();
    auto card = pool_->get();
    // A recycled card may carry state from its last use, so it is cleared before it gets the new
    // value.
    card->clear();
    card->init(value);
    // Read before the move below, which leaves card empty.
    IVisualCard* raw = card.get();
    out_.emplace(raw, std::move(card));
    return raw;
}

VisualCards& CardsFactory::createVisualCards(std::span<const int> values, VisualCards& result) {
    if (values.empty()) {
        throw std::invalid_argument("Invalid cards vector'");
    }
    requireInit();
    // Reached only after both checks, so a throw from them leaves result as it was. Only pointers
    // are dropped here: cards still listed stay in out_ until released.
    result.clear();
    for (const int value : values) {
        result.push_back(createVisualCard(value));
    }
    return result;
}

IVisualCard* CardsFactory::createBoardCard(int value) {
    auto* card = createVisualCard(value);
    // metrics_ needs no check of its own, as createVisualCard has already thrown if it is null.
    card->view().setCardWidth(metrics_->boardCardWidth());
    card->view().setCardHeight(metrics_->boardCardHeight());
    return card;
}

IVisualCard* CardsFactory::createPlayerHandCard(int value) {
    auto* card = createVisualCard(value);
    card->view().setCardWidth(metrics_->handCardWidth());
    card->view().setCardHeight(metrics_->handCardHeight());
    card->hide();
    return card;
}

VisualCards& CardsFactory::createPlayerHandOpenCards(std::span<const int> values, VisualCards& result) {
    createVisualCards(values, result);
    for (auto* card : result) {
        card->view().setCardWidth(metrics_->handOpenCardWidth());
        card->view().setCardHeight(metrics_->handOpenCardHeight());
    }
    return result;
}

VisualCards CardsFactory::createPlayerHandOpenCards(std::span<const int> values) {
    VisualCards result;
    createPlayerHandOpenCards(values, result);
    return result;
}

// A list {A, B, A} pools A once; the second A is no longer in out_ and is skipped. Callers must
// not keep other copies of the pointers, because a pooled card can be lent out again under the
// same address.
void CardsFactory::releaseVisualCards(VisualCards& cards) {
    for (auto* card : cards) {
        const auto it = out_.find(card);
        // Released already (or never ours): only taken out of the list.
        if (it == out_.end()) {
            continue;
        }
        // Ownership is taken out first, since erasing the entry would otherwise destroy the card.
        auto owned = std::move(it->second);
        out_.erase(it);
        // Stopped before pooling, so an old flight cannot move the card in its next use.
        tweens_.killTweensOf(owned->view());
        owned->clear();
        pool_->set(std::move(owned));
    }
    cards.clear();
}

// Like the two methods below, needs neither pool nor metrics and so works before init.
std::vector<int>& CardsFactory::createPlayerCardsFromContract(const CardContract& record,
                                                              std::vector<int>& result) {
    return values_.createPlayerCardsFromContract(record, result);
}

CardModelList& CardsFactory::createCombinationCards(std::span<const int> values, CardModelList& result) {
    return values_.createCombinationCards(values, result);
}

CardModelList& CardsFactory::createCombinationCardsFromString(const std::optional<std::string>& text,
                                                              CardModelList& result) {
    return values_.createCombinationCardsFromString(text, result);
}

}  // namespace qx::table::scene
