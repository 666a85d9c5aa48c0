#pragma once

#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/ui/Pool.h"
#include "table/model/cards/ICardsFactory.h"
#include "table/scene/animation/ITweenFactory.h"
#include "table/scene/cards/ICardBatchProvider.h"
#include "table/scene/cards/IVisualCard.h"
#include "table/scene/common/IGameObjectDescriptor.h"
#include "table/scene/common/ISoundEffects.h"
#include "table/scene/common/SingleInstance.h"

namespace qx::table::scene {

// The one maker of drawable cards: sized for their place on the table from the
// metrics, recycled through a pool and never destroyed. The value operations are the
// table model's.
class CardsFactory final : public table::ICardsFactory,
                           public resources::ICardsFactory,
                           public SingleInstance<CardsFactory> {
public:
    static constexpr std::size_t VISUAL_CARDS_IN_ADVANCE = 30;
    using VisualCardsPool = ui::Pool<IVisualCard>;
    using PoolFactory = std::function<std::unique_ptr<VisualCardsPool>()>;

    CardsFactory(ICardBatchProvider& pictures, ITweenFactory& tweens, ISoundEffects* sounds);
    ~CardsFactory() override;

    // Used only when set before the first init.
    void setCustomVisualCardsPoolFactory(PoolFactory factory) { customPool_ = std::move(factory); }
    // Makes the pool on the first call; keeps the metrics on every call.
    void init(const IGameObjectDescriptor& metrics);
    // The start-up's call: the descriptor must be the table's metrics
    // (std::invalid_argument otherwise).
    void init(resources::IGameObjectDescriptor& descriptor) override;

    // Creation needs a prior init (std::logic_error otherwise).
    IVisualCard* createVisualCard(int value);
    // std::invalid_argument "Invalid cards vector'…" for no values; nothing is taken then.
    VisualCards& createVisualCards(std::span<const int> values, VisualCards& result);
    // Board size, neither side shown.
    IVisualCard* createBoardCard(int value);
    // Hand size, back shown.
    IVisualCard* createPlayerHandCard(int value);
    // Open-pocket size, neither side shown.
    VisualCards& createPlayerHandOpenCards(std::span<const int> values, VisualCards& result);
    VisualCards createPlayerHandOpenCards(std::span<const int> values);
    // Each card that is out: tweens stopped, cleared, back in the pool. The list ends empty.
    void releaseVisualCards(VisualCards& cards);

    std::vector<int>& createPlayerCardsFromContract(const CardContract& record,
                                                    std::vector<int>& result) override;
    CardModelList& createCombinationCards(std::span<const int> values, CardModelList& result) override;
    CardModelList& createCombinationCardsFromString(const std::optional<std::string>& text,
                                                    CardModelList& result) override;

    // For tests and the benchmark.
    std::size_t freeCount() const { return pool_ ? pool_->length() : 0; }
    std::size_t outCount() const { return out_.size(); }
    std::size_t madeCount() const { return made_; }

private:
    std::unique_ptr<IVisualCard> makeCard();
    void requireInit() const;

    ICardBatchProvider& pictures_;
    ITweenFactory& tweens_;
    ISoundEffects* sounds_;
    table::CardsFactory values_;
    PoolFactory customPool_;
    std::unique_ptr<VisualCardsPool> pool_;
    const IGameObjectDescriptor* metrics_ = nullptr;
    std::unordered_map<IVisualCard*, std::unique_ptr<IVisualCard>> out_;
    std::size_t made_ = 0;
};

}  // namespace qx::table::scene
