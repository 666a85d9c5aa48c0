#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "platform/ui/IAssetManager.h"
#include "table/scene/cards/CardsFactory.h"
#include "table/scene/cards/CardsToPointBehaviour.h"
#include "table/scene/cards/ComboBehaviours.h"
#include "table/scene/cards/DistributeFromPointToPlayerBehaviour.h"
#include "table/scene/cards/PocketCardsOpenBehaviour.h"
#include "table/scene/cards/ShowdownCardsBehaviour.h"

namespace qx::table::scene {

// The pocket cards of one seat: closed cards dealt into the table's shared layer and
// fanned at the seat, and an open row of its own. Keeps the card behaviours of the
// seat consistent with each other.
class PocketView : public qx::scene::Container, public events::EventDispatcher {
public:
    static constexpr const char* ON_CARDS_DISTRIBUTION_COMPLETE = "on_cards_distribution_complete";

    struct Services {
        CardsFactory& factory;
        ITweenFactory& tweens;
        ISoundEffects* sounds;
        const IGameObjectDescriptor& metrics;
        ui::IAssetManager& assets;
        logging::LoggerPtr logger;
    };

    PocketView(qx::scene::Container& closedCards, Services services);
    ~PocketView() override;

    // Points: croupier and pocket cards in the closed layer's space, open cards in this view's parent's.
    void init(qx::scene::Point croupierPoint, qx::scene::Point pocketCardsPoint,
              qx::scene::Point openCardsPoint, std::size_t cardsAmount);
    void setPositionOpenCards(qx::scene::Point point);

    // Not while an open row is shown.
    void take(int value, double delay, bool animate);
    void open(std::span<const int> values, bool animate);
    // Both only once the deal is complete; closed cards behind an open row go back unseen.
    void fold();
    void refundCards();
    void showdown(std::span<const int> rewardCards, std::span<const int> comboCards);
    void showComboBackLight(std::span<const int> comboCards);
    void showCombo(const std::string& comboName);
    void hideCombo();
    void clearCombo();
    void setComboVisible(bool visible);
    void clearOpenCards();
    void clear();

    // For the seat and tests.
    const VisualCards& closedCards() const;
    const VisualCards& openCards() const;
    bool isCardsDistributed() const { return deal_ && deal_->isCardsDistributed(); }
    qx::scene::Container& openCardsContainer() { return openContainer_; }
    PocketComboBehaviour* highlight() { return highlight_.get(); }

private:
    qx::scene::Container& closedCards_;
    Services services_;
    qx::scene::Container& openContainer_;
    std::unique_ptr<DistributeFromPointToPlayerBehaviour> deal_;
    std::unique_ptr<FoldToPointBehaviour> fold_;
    std::unique_ptr<RefundCardsToDeckBehavior> refund_;
    std::unique_ptr<PocketCardsOpenBehaviour> open_;
    std::unique_ptr<ShowdownCardsBehaviour> showdown_;
    std::unique_ptr<PocketComboBehaviour> highlight_;
    std::vector<events::ScopedListener> listeners_;
};

}  // namespace qx::table::scene
