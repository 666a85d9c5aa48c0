#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "table/model/cards/CardModel.h"
#include "table/model/records/PlayerContracts.h"

namespace qx::table {

// Turns the server's card records into card values and card value models.
class ICardsFactory {
public:
    virtual ~ICardsFactory() = default;

    // Refills `result` with exactly `count` values: the k-th entry of `values`
    // where there is a known card, else -1 (hidden). Returns `result`.
    virtual std::vector<int>& createPlayerCardsFromContract(const CardContract& record,
                                                            std::vector<int>& result) = 0;
    // One card model per value, in order; `result` is emptied first.
    virtual CardModelList& createCombinationCards(std::span<const int> values, CardModelList& result) = 0;
    // The same for a comma-separated text; five hidden cards for a blank one.
    virtual CardModelList& createCombinationCardsFromString(const std::optional<std::string>& text,
                                                            CardModelList& result) = 0;
};

class CardsFactory final : public ICardsFactory {
public:
    std::vector<int>& createPlayerCardsFromContract(const CardContract& record,
                                                    std::vector<int>& result) override;
    CardModelList& createCombinationCards(std::span<const int> values, CardModelList& result) override;
    CardModelList& createCombinationCardsFromString(const std::optional<std::string>& text,
                                                    CardModelList& result) override;
};

}  // namespace qx::table
