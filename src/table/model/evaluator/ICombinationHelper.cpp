#include "table/model/evaluator/ICombinationHelper.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/errors/ArgumentError.h"
#include "table/model/cards/CardVocabulary.h"
#include "table/model/evaluator/HandRanking.h"

namespace qx::table {
namespace {

bool allKnown(std::span<const int> values) {
    bool known = true;
    for (int v : values) {
        known = known && isKnownCard(v);
    }
    return known;
}

// Unknown when a card is hidden.
Combination evaluate(const int* values, int count) {
    Combination combo;
    HandRanking::evaluate(values, count, combo);
    return combo;
}

}  // namespace

Combination ICombinationHelper::getCombination(const CardModelList& pocketCards,
                                               const CardModelList& boardCards) {
    auto valuesOf = [](const CardModelList& models, int* out) {
        if (models.size() > HandRanking::MAX_CARDS) {
            throw ArgumentError("Too many cards: " + std::to_string(models.size()));
        }
        for (std::size_t i = 0; i < models.size(); ++i) {
            out[i] = models[i] ? models[i]->value() : CardModel::EMPTY;
        }
        return std::span<const int>(out, models.size());
    };
    int pocket[HandRanking::MAX_CARDS];
    int board[HandRanking::MAX_CARDS];
    return getCombination(valuesOf(pocketCards, pocket), valuesOf(boardCards, board));
}

Combination HoldemCombinationHelper::getCombination(std::span<const int> pocketCards,
                                                    std::span<const int> boardCards) {
    const std::size_t count = pocketCards.size() + boardCards.size();
    if (count > HandRanking::MAX_CARDS) {
        throw ArgumentError("Too many cards to evaluate: " + std::to_string(count));
    }
    if (pocketCards.empty()) {
        return {};
    }
    // At most seven values; the usual shapes as fixed-size copies, which compile
    // to a few moves.
    int values[HandRanking::MAX_CARDS];
    const int n = static_cast<int>(count);
    const int np = static_cast<int>(pocketCards.size());
    const int nb = n - np;
    if (np == 2 && nb >= 3) [[likely]] {
        std::memcpy(values, pocketCards.data(), 2 * sizeof(int));
        if (nb == 5) {
            std::memcpy(values + 2, boardCards.data(), 5 * sizeof(int));
        } else if (nb == 4) {
            std::memcpy(values + 2, boardCards.data(), 4 * sizeof(int));
        } else {
            std::memcpy(values + 2, boardCards.data(), 3 * sizeof(int));
        }
    } else {
        std::copy(pocketCards.begin(), pocketCards.end(), values);
        std::copy(boardCards.begin(), boardCards.end(), values + np);
    }
    return evaluate(values, n);
}

Combination OmahaCombinationHelper::getCombination(std::span<const int> pocketCards,
                                                   std::span<const int> boardCards) {
    const int np = static_cast<int>(pocketCards.size());
    const int nb = static_cast<int>(boardCards.size());
    if (np > MAX_POCKET || nb > MAX_BOARD) {
        throw ArgumentError("Too many cards to evaluate: " + std::to_string(np) + " + " + std::to_string(nb));
    }
    if (np < 2 || !allKnown(pocketCards) || !allKnown(boardCards)) {
        return {};
    }
    const int* p = pocketCards.data();
    const int* b = boardCards.data();

    if (nb < 3) {
        int best[2] = {p[0], p[1]};
        std::uint32_t bestStrength = 0;
        for (int i = 0; i < np; ++i) {
            for (int j = i + 1; j < np; ++j) {
                const int pair[2] = {p[i], p[j]};
                const std::uint32_t s = HandRanking::rank(pair, 2).strength;
                if (s > bestStrength) {
                    bestStrength = s;
                    best[0] = p[i];
                    best[1] = p[j];
                }
            }
        }
        return evaluate(best, 2);
    }

    Combination combo;
    HandRanking::evaluateOmaha(p, np, b, nb, combo);
    return combo;
}

}  // namespace qx::table
