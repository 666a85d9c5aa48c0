/*
 * Pays a pot's shares to its winners and plays queued rewards group by group. run() trims the
 * queue and starts next(), which dispatches one event per place and then waits: the following
 * group starts only when a listener calls the callback in the event's data. Once the queue is
 * empty, the callback given to run() is called.
 */
#include "table/model/rewards/RewardModel.h"

#include <algorithm>
#include <cmath>

#include "table/model/events/PokerGameEvent.h"

namespace qx::table {

void RewardModel::addWinner(const RewardPlayerModelPtr& winner) {
    if (winner && std::find(winners_.begin(), winners_.end(), winner) == winners_.end()) {
        winners_.push_back(winner);
    }
}

void RewardModel::updatePlayersBalance() {
    if (!pot_ || pot_->playerIndexes().empty()) {
        return;
    }
    // The divisor is the number of seats on the pot, not of winners: 90 over three seats adds 30
    // to each winner. The empty check above prevents a division by zero.
    const double share = pot_->amount() / static_cast<double>(pot_->playerIndexes().size());
    if (!std::isfinite(share) || share < 0) {
        return;  // a pot without a sound amount pays nobody
    }
    for (const auto& winner : winners_) {
        const auto& player = winner->pokerPlayerModel();
        player->setBalance(player->balance() + share);
    }
}

RewardQueueModel::~RewardQueueModel() = default;

void RewardQueueModel::run(std::function<void()> completeCallback) {
    completeCallback_ = std::move(completeCallback);
    run_ = std::make_shared<int>(0);
    const auto active = std::find_if(queue_.begin(), queue_.end(), [](const auto& r) {
        return r->potModel() && r->potModel()->isActive();
    });
    // Drops everything up to and including the first active pot: inactive, active, inactive keeps
    // just the last. With no active pot the whole queue is kept.
    if (active != queue_.end()) {
        queue_.erase(queue_.begin(), active + 1);
    }
    next();
}

void RewardQueueModel::next() {
    if (queue_.empty()) {
        // State is reset before the call, so a callback that starts another run does not have its
        // new state wiped.
        auto callback = std::move(completeCallback_);
        completeCallback_ = nullptr;
        run_.reset();
        if (callback) {
            callback();
        }
        return;
    }
    RewardData data;
    data.rewardModels.push_back(queue_.front());
    queue_.erase(queue_.begin());
    const int place = data.rewardModels.front()->currentPlace();
    // Matches need not be adjacent: places 1, 2, 1 give a group of two for place 1, then one for
    // place 2.
    for (auto it = queue_.begin(); it != queue_.end();) {
        if ((*it)->currentPlace() == place) {
            data.rewardModels.push_back(*it);
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    // A weak pointer, because a shared one held by the callback would keep the token from
    // expiring.
    const std::weak_ptr<int> token = run_;
    auto called = std::make_shared<bool>(false);
    data.completeCallback = [this, token, called] {
        // Once per group, and never after the queue has gone or started another run.
        if (*called || token.expired()) {
            return;
        }
        *called = true;
        next();
    };
    PokerGameEvent event{std::string(PokerGameEvent::REWARD), data};
    game_.dispatchEvent(event);
}

// Ends the run without calling its completion callback.
void RewardQueueModel::destroy() {
    queue_.clear();
    completeCallback_ = nullptr;
    run_.reset();
}

}  // namespace qx::table
