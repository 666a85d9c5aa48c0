#pragma once

#include <memory>
#include <span>

#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "platform/scene/Geometry.h"
#include "table/scene/cards/ComboBehaviours.h"
#include "table/scene/cards/DistributeFromCroupierToBoardBehaviour.h"
#include "table/scene/cards/ShowdownCardsBehaviour.h"
#include "table/scene/chips/IPlaceView.h"
#include "table/scene/common/IGameObjectDescriptor.h"

namespace qx::table::scene {

// The community cards: dealt from the croupier into a row centred on the deck point,
// the own combination outlined, lifted at a showdown. Says "on_put_cards_complete"
// when every dealt card has landed.
class BoardCardsComponent final : public qx::scene::Container,
                                  public events::EventDispatcher,
                                  public IBoardShowdownView {
public:
    static constexpr const char* ON_PUT_CARDS_COMPLETE = "on_put_cards_complete";
    static constexpr double CARD_INDENT_WIDTH_PART = 1.1;

    struct Services {
        const IGameObjectDescriptor& metrics;
        ITweenFactory& tweens;
        CardsFactory& factory;
        ISoundEffects* sounds = nullptr;
    };

    BoardCardsComponent(Services services, qx::scene::Point croupierGlobalPoint,
                        qx::scene::Point deckPosition);
    ~BoardCardsComponent() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<BoardCardsComponent>();
    }

    // The model's whole board: only the values beyond those shown are dealt.
    void setCards(std::span<const int> cards, bool animate);
    void showCombo(std::span<const int> comboCards);
    void clearCombo();
    void setComboVisible(bool visible);
    void showdown(std::span<const int> rewardCards, std::span<const int> comboCards) override;
    void clear();
    void dispose();

    // Where the k-th card of the board stands.
    qx::scene::Point slot(std::size_t k) const;
    std::size_t cardsCount() const { return deal_->cardsCount(); }
    const VisualCards& cards() const { return deal_->cards(); }

private:
    Services services_;
    qx::scene::Point anchor_;
    double step_;
    std::unique_ptr<DistributeFromCroupierToBoardBehaviour> deal_;
    std::unique_ptr<ShowdownCardsBehaviour> showdown_;
    std::unique_ptr<BoardComboBehaviour> combo_;
    events::ScopedListener dealt_;
};

}  // namespace qx::table::scene
