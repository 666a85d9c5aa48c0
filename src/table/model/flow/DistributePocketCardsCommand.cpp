/*
 * Deals pocket cards to the players whose hand is complete, giving each card its own start delay,
 * and ends when the last flight is over. The largest delay found in the loop decides how long
 * completeAfter waits.
 */
#include "table/model/flow/DistributePocketCardsCommand.h"

#include <algorithm>
#include <cmath>

#include "table/model/flow/Duration.h"

namespace qx::table {

void DistributePocketCardsCommand::execute() {
    log_->debug("execute, tableId{0}", model_->tableId());
    const unsigned n = model_->pocketCardsCount();
    const double d = n == 2 ? Duration::TWO_POCKET_CARDS_DISTRIBUTION_DIVIDER
                            : Duration::FOUR_POCKET_CARDS_DISTRIBUTION_DIVIDER;
    double last = -1;
    const auto players = model_->pokerPlayers();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& player = players[i];
        if (player->cardsCount() != static_cast<int>(n)) {
            log_->debug("Player{0} has no cards: {1}", player->index(), player->cardsToString());
            continue;
        }
        log_->debug("Player{0} taken cards: {1}", player->index(), player->cardsToString());
        const std::vector<int> cards = player->cards();
        for (unsigned k = 0; k < n; ++k) {
            // The second of two cards for position 3 starts at 0.3 + 6 / 15 = 0.7 s; skipped
            // players still use up their 0.1 s.
            const double delay = static_cast<double>(i) / 10 + 6.0 * k / d;
            last = std::max(last, delay);
            player->distributePocketCards(cards[k], delay, true);
        }
    }
    // Delays are never negative, so -1 survives when nobody was dealt a card, and the step ends at
    // once.
    if (last < 0) {
        log_->debug("complete");
        dispatchComplete(true);
        return;
    }
    completeAfter(last + Duration::CARD_FLY_FROM_CROUPIER);
}

}  // namespace qx::table
