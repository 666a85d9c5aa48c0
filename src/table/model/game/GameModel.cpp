/*
 * Stores a server record and then announces what it means: a changed active seat, the start of a
 * round, its end, the end of the hand. The fields and pots are written before the first event, so
 * listeners read one consistent record.
 */
#include "table/model/game/GameModel.h"

#include <limits>

#include "table/model/enums/GameEnums.h"
#include "table/model/events/TableEvents.h"

namespace qx::table {

// NaN stands for "no record yet" in both amounts; it is unequal even to itself, so only std::isnan
// finds it.
GameModel::GameModel(logging::LoggerPtr log)
    : log_(std::move(log)),
      biggestBet_(std::numeric_limits<double>::quiet_NaN()),
      lastRaise_(std::numeric_limits<double>::quiet_NaN()) {}

void GameModel::raise(std::string_view type) {
    if (hasEventListener(type)) {
        events::Event event{std::string(type)};
        dispatchEvent(event);
    }
}

void GameModel::update(const GameContract& contract) {
    id_ = contract.id;
    currentRound_ = contract.currentRound;
    biggestBet_ = contract.biggestBet;
    lastRaise_ = contract.lastRaise;
    startDate_ = contract.startDate;
    endDate_ = contract.endDate;
    dealerIndex_ = contract.dealerIndex;
    cards_ = contract.cards;
    refund_ = contract.refund;
    roundStart_ = contract.roundStart;
    roundEnd_ = contract.roundEnd;
    updatePots(contract.pots);

    // Only a change is announced, and the new seat is stored first so that listeners can read it.
    if (contract.activeIndex != activeIndex_) {
        activeIndex_ = contract.activeIndex;
        raise(GameModelEvent::UPDATE_ACTIVE_INDEX);
    }
    // Copies: a listener may apply the next record inside this one's events.
    const std::string round = currentRound_.value_or("");
    const bool ended = hasEndDate();
    const int id = id_;
    if (contract.roundStart) {
        // GAME_START belongs to the pre-flop round alone and comes ahead of its ROUND_START.
        if (round == RoundTypes::PRE_FLOP) {
            log_->info("Game start: {0}", id);
            raise(GameModelEvent::GAME_START);
        }
        log_->info("Round start: {0}", round);
        raise(GameModelEvent::ROUND_START);
    }
    if (contract.roundEnd) {
        log_->info("Round complete: {0}", round);
        // The end of a showdown raises FINISH_GAME instead of ROUND_COMPLETE; if the same record
        // has an end date, only END_GAME follows.
        if (round != RoundTypes::SHOWDOWN) {
            raise(GameModelEvent::ROUND_COMPLETE);
        } else if (!ended) {
            log_->info("Finish game");
            raise(GameModelEvent::FINISH_GAME);
        }
    }
    if (ended) {
        log_->info("End game: {0}", id);
        raise(GameModelEvent::END_GAME);
    }
}

void GameModel::updatePots(const std::optional<std::vector<PotContract>>& pots) {
    // The argument may be our own list (a caller handing pots() back).
    std::vector<PotContract> incoming = pots.value_or(std::vector<PotContract>{});
    pots_->clear();
    for (auto& pot : incoming) {
        // Compares with the id of the new record, which is why update() sets id_ before it calls
        // this method.
        if (pot.gameId == static_cast<double>(id_)) {
            pots_->push_back(std::move(pot));
        } else {
            log_->fatal("Pot contract gameId is incorrect: {0}, current game id: {1}", pot, id_);
        }
    }
}

void GameModel::clear() {
    // No event is raised here; the next record naming a seat other than -1 announces it.
    activeIndex_ = -1;
    dealerIndex_ = -1;
    cards_ = std::string();
    refund_.reset();
    pots_->clear();
}

void GameModel::destroy() {
    clear();
    removeAllListeners();
}

}  // namespace qx::table
