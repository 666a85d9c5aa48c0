/*
 * Ranks a player's cards by reading them out of card models into plain values and handing those to
 * HandRanking. The base model overload fills two stack arrays and calls the span overload, which
 * each variant supplies. Hold'em and Omaha override the model overload with a direct path for
 * their usual card counts and fall back to the base one for other counts. A null model is read as
 * CardModel::EMPTY throughout, so it ends in an unknown combination.
 */
#include "table/model/evaluator/ICombinationHelper.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/errors/ArgumentError.h"
#include "table/model/cards/CardVocabulary.h"
#include "table/model/evaluator/HandRanking.h"

namespace qx::table {
namespace {

// An empty span counts as known, which lets an empty board through to the pocket-only ranking.
bool allKnown(std::span<const int> values) {
    bool known = true;
    for (int v : values) {
        known = known && isKnownCard(v);
    }
    return known;
}

}  // namespace

Combination ICombinationHelper::getCombination(const CardModelList& pocketCards,
                                               const CardModelList& boardCards) {
    // The size test must come before the copy, since the output array holds MAX_CARDS values. It
    // looks at one list at a time: four pocket and four board models pass here, and the limit for
    // both together is left to the span overload.
    auto valuesOf = [](const CardModelList& models, int* out) {
        if (models.size() > HandRanking::MAX_CARDS) {
            throw ArgumentError("Too many cards: " + std::to_string(models.size()));
        }
        for (std::size_t i = 0; i < models.size(); ++i) {
            out[i] = models[i] ? models[i]->value() : CardModel::EMPTY;
        }
        return std::span<const int>(out, models.size());
    };
    // The spans returned by valuesOf only view these arrays, so both must live until the call
    // below returns.
    int pocket[HandRanking::MAX_CARDS];
    int board[HandRanking::MAX_CARDS];
    return getCombination(valuesOf(pocketCards, pocket), valuesOf(boardCards, board));
}

Combination HoldemCombinationHelper::getCombination(const CardModelList& pocketCards,
                                                    const CardModelList& boardCards) {
    if (pocketCards.size() == 2 && boardCards.size() == 5) [[likely]] {
        std::uint64_t packed = 0;
        // Known cards are 0 to 51 and fit in six bits, so their OR never reaches 64 (51 | 12 =
        // 63). One comparison therefore tests seven values at once.
        unsigned all = 0;
        auto add = [&](const CardModelPtr& model, int place) {
            const auto v = static_cast<unsigned>(model ? model->value() : CardModel::EMPTY);
            all |= v;
            // One byte per card: pocket cards in bytes 0 and 1, the board in bytes 2 to 6. A value
            // of 51 at place 2 adds 51 << 16. The mask keeps a hidden card's high bits out of its
            // neighbours' bytes.
            packed |= std::uint64_t{v & 0xFFu} << (8 * place);
        };
        add(pocketCards[0], 0);
        add(pocketCards[1], 1);
        for (int i = 0; i < 5; ++i) {
            add(boardCards[static_cast<std::size_t>(i)], 2 + i);
        }
        // Values below 64 (a hidden one sets every bit) go by the packed path, which
        // sends one past the deck the general way.
        if (all < 64) [[likely]] {
            return HandRanking::evaluateHoldemPacked(packed);
        }
    }
    // Other counts and hidden cards take the base path, which comes back to this class's span
    // overload and its check of the total count.
    return ICombinationHelper::getCombination(pocketCards, boardCards);
}

void HoldemCombinationHelper::refuseCards(std::size_t count) {
    throw ArgumentError("Too many cards to evaluate: " + std::to_string(count));
}

namespace {

// The values of known card models searched, or an unknown combination when one is
// hidden (a null model, or a value above the deck as unsigned).
[[gnu::always_inline]] inline Combination searchModels(const CardModelPtr* pocketCards, std::size_t np,
                                                       const CardModelPtr* boardCards, std::size_t nb) {
    // The arrays have no check of their own: the caller must have tested both counts against
    // MAX_POCKET and MAX_BOARD.
    int pocket[OmahaCombinationHelper::MAX_POCKET];
    int board[OmahaCombinationHelper::MAX_BOARD];
    unsigned top = 0;
    for (std::size_t i = 0; i < np; ++i) {
        pocket[i] = pocketCards[i] ? pocketCards[i]->value() : CardModel::EMPTY;
        // As unsigned, a negative value becomes huge (-1 is 4294967295), so the single test
        // against 51 below finds hidden cards as well as values past the deck.
        top = std::max(top, static_cast<unsigned>(pocket[i]));
    }
    for (std::size_t i = 0; i < nb; ++i) {
        board[i] = boardCards[i] ? boardCards[i]->value() : CardModel::EMPTY;
        top = std::max(top, static_cast<unsigned>(board[i]));
    }
    Combination combo;
    if (top > 51) {
        return combo;
    }
    HandRanking::evaluateOmaha(pocket, static_cast<int>(np), board, static_cast<int>(nb), combo);
    return combo;
}

}  // namespace

Combination OmahaCombinationHelper::getCombination(const CardModelList& pocketCards,
                                                   const CardModelList& boardCards) {
    const std::size_t np = pocketCards.size();
    const std::size_t nb = boardCards.size();
    // Too few cards are not an error here: a short board still gets its best pocket pair from the
    // span overload. Too many end in an ArgumentError, from the base for eight or more in one
    // list, else from the span overload.
    if (np < 2 || np > MAX_POCKET || nb < 3 || nb > MAX_BOARD) {
        return ICombinationHelper::getCombination(pocketCards, boardCards);
    }
    // Four pocket cards on a full board, the showdown's call, with the counts in
    // sight: the reads unroll.
    if (np == 4 && nb == 5) [[likely]] {
        return searchModels(pocketCards.data(), 4, boardCards.data(), 5);
    }
    return searchModels(pocketCards.data(), np, boardCards.data(), nb);
}

Combination OmahaCombinationHelper::getCombination(std::span<const int> pocketCards,
                                                   std::span<const int> boardCards) {
    const int np = static_cast<int>(pocketCards.size());
    const int nb = static_cast<int>(boardCards.size());
    // Counts are tested before the cards, so an oversized hand throws even when some of its cards
    // are hidden.
    if (np > MAX_POCKET || nb > MAX_BOARD) {
        throw ArgumentError("Too many cards to evaluate: " + std::to_string(np) + " + " + std::to_string(nb));
    }
    Combination combo;  // the one object every path returns, so it is built in place
    if (np < 2 || !allKnown(pocketCards) || !allKnown(boardCards)) {
        return combo;
    }
    const int* p = pocketCards.data();
    const int* b = boardCards.data();

    // Board cards take no part in this ranking, though a hidden one among them has already made
    // the result unknown.
    if (nb < 3) {
        // Starts from the first two cards, so there is a pair to evaluate whatever the loop finds.
        int best[2] = {p[0], p[1]};
        std::uint32_t bestStrength = 0;
        for (int i = 0; i < np; ++i) {
            for (int j = i + 1; j < np; ++j) {
                const int pair[2] = {p[i], p[j]};
                const std::uint32_t s = HandRanking::rank(pair, 2).strength;
                // Strictly greater, so the first of equal pairs stays: with values 12, 25, 38 and
                // 0 (three aces and a two), the pairs 12-25, 12-38 and 25-38 tie and 12-25 is
                // named.
                if (s > bestStrength) {
                    bestStrength = s;
                    best[0] = p[i];
                    best[1] = p[j];
                }
            }
        }
        // The loop compared strengths only; the combination is written once, for the winning pair.
        HandRanking::evaluate(best, 2, combo);
        return combo;
    }

    HandRanking::evaluateOmaha(p, np, b, nb, combo);
    return combo;
}

}  // namespace qx::table
