/*
 * Turns each pot into a reward for the queue, writes a lone refund and the winners' shares to the
 * round report, then runs the queue. The step completes through the queue's callback or through
 * AFTER_GAME on the model, and both paths drop the listener first.
 */
#include "table/model/flow/RewardPlayersCommand.h"

#include <cmath>

#include "table/model/events/PokerGameEvent.h"

namespace qx::table {

void RewardPlayersCommand::execute() {
    model_->combinationHelper().clear();
    PotsModel& pots = model_->potsModel();
    std::string potsText;
    for (const auto& pot : pots.pots()) {
        potsText += "[" + pot->toString() + "]";
    }
    log_->debug("execute: {0}", potsText);

    const auto& refund = model_->game().refund();
    // Without pots the refund is the only result to report, and it counts only when it names
    // exactly one seat.
    if (pots.potsLength() == 0 && refund) {
        const PotModel seats(0, 0, false, refund->playerIndexes, 0);
        if (seats.playerIndexes().size() == 1) {
            try {
                if (const auto player = model_->getPlayerByIndex(std::stoll(seats.playerIndexes().front()))) {
                    model_->addRefundReport(player->nickName(), refund->amount);
                }
            } catch (const std::exception&) {
                log_->warn("refund seat is not a number: {0}", *refund);
            }
        }
    }

    const bool show = model_->isEnoughPlayersForShowdown() && !model_->doesEverybodyMuck();
    RewardQueueModel& queue = model_->rewardPlayerModel();
    const std::vector<int> board = model_->boardCards();
    for (const auto& pot : pots.pots()) {
        auto reward = std::make_shared<RewardModel>(pot);
        if (!pot->playerIndexes().empty()) {
            reward->setIsShowCards(show);
            log_->debug("Pot model: {0}", pot->toString());
            // An equal split rounded to whole chips: 100 among 3 gives floor(33.33 + 0.5) = 33. In
            // this method it feeds the report only.
            const double share =
                std::floor(pot->amount() / static_cast<double>(pot->playerIndexes().size()) + 0.5);
            for (const auto& text : pot->playerIndexes()) {
                PokerPlayerModelPtr player;
                try {
                    player = model_->getPlayerByIndex(std::stoll(text));
                } catch (const std::exception&) {
                }
                // An unreadable or empty seat is passed over; the share of the others stays as
                // computed from the full number of indexes.
                if (!player) {
                    continue;
                }
                std::string tag;
                if (player->cardsCount() > 0) {
                    // Hidden cards give an unknown combination: no key, no cards.
                    const Combination combo =
                        model_->combinationHelper().getCombination(player->cards(), board);
                    reward->addWinner(std::make_shared<RewardPlayerModel>(player, combo.getHandCards(),
                                                                          combo.getComboCards(),
                                                                          std::string(combo.comboNameTag())));
                    // The report gets the combination's tag only at a showdown; otherwise the tag
                    // stays empty.
                    if (show) {
                        tag = std::string(combo.comboNameTag());
                    }
                }
                model_->addReportRound(player->nickName(), share, tag);
            }
        }
        // A pot without winners is queued too, so the queue gets one reward per pot.
        queue.addReward(reward);
    }
    // Must come before queue.run(): if the queue finishes at once, its callback needs the id in
    // cleared_ to remove this listener.
    cleared_ = model_->addEventListener(PokerGameEvent::AFTER_GAME, guarded([this](events::Event&) {
                                            stopListening();
                                            log_->debug("complete");
                                            dispatchComplete(true);
                                        }));
    queue.run(guarded([this] {
        stopListening();
        log_->debug("complete");
        dispatchComplete(true);
    }));
}

void RewardPlayersCommand::stopListening() {
    // Zero means that no listener is registered, so a repeated call does nothing.
    if (cleared_ != 0) {
        model_->removeEventListener(PokerGameEvent::AFTER_GAME, cleared_);
        cleared_ = 0;
    }
}

void RewardPlayersCommand::cancel() {
    stopListening();
    AsyncTableStep::cancel();
}

}  // namespace qx::table
