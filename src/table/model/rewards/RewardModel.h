#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "table/model/players/PokerPlayerModel.h"
#include "table/model/pots/PotModel.h"

namespace qx::table {

// One winner of a pot.
class RewardPlayerModel {
public:
    RewardPlayerModel(PokerPlayerModelPtr player, std::vector<int> handCards, std::vector<int> comboCards,
                      std::string comboNameTag)
        : player_(std::move(player)),
          handCards_(std::move(handCards)),
          comboCards_(std::move(comboCards)),
          comboNameTag_(std::move(comboNameTag)) {}

    const PokerPlayerModelPtr& pokerPlayerModel() const { return player_; }
    const std::vector<int>& handCards() const { return handCards_; }
    const std::vector<int>& comboCards() const { return comboCards_; }
    const std::string& comboNameTag() const { return comboNameTag_; }
    // The seat the winner's chips fly to, when one is drawn there; set by the scene before it plays the
    // award.
    std::optional<std::size_t> placeIndex() const { return placeIndex_; }
    void setPlaceIndex(std::size_t index) { placeIndex_ = index; }

private:
    PokerPlayerModelPtr player_;
    std::vector<int> handCards_;
    std::vector<int> comboCards_;
    std::string comboNameTag_;
    std::optional<std::size_t> placeIndex_;
};

using RewardPlayerModelPtr = std::shared_ptr<RewardPlayerModel>;

// The award of one pot.
class RewardModel {
public:
    explicit RewardModel(PotModelPtr pot) : pot_(std::move(pot)) {}

    const PotModelPtr& potModel() const { return pot_; }
    const std::vector<RewardPlayerModelPtr>& winners() const { return winners_; }
    // The same entry is held once; two entries of one player are both held.
    void addWinner(const RewardPlayerModelPtr& winner);
    // The seats of the players who lose this pot, dimmed while the winners show their hands.
    std::vector<std::size_t>& loserPlaceIndexes() { return loserPlaceIndexes_; }
    const std::vector<std::size_t>& loserPlaceIndexes() const { return loserPlaceIndexes_; }
    bool isShowCards() const { return isShowCards_; }
    void setIsShowCards(bool value) { isShowCards_ = value; }
    bool allOpponentsFoldAtShowDown() const { return allOpponentsFoldAtShowDown_; }
    void setAllOpponentsFoldAtShowDown(bool value) { allOpponentsFoldAtShowDown_ = value; }
    int currentPlace() const { return pot_ ? pot_->currentPlace() : 0; }

    // Each winner's balance grows by the pot's amount over the number of its indexes.
    void updatePlayersBalance();
    std::string toString() const { return pot_ ? "Pot: " + pot_->toString() : std::string(); }

private:
    PotModelPtr pot_;
    std::vector<RewardPlayerModelPtr> winners_;
    std::vector<std::size_t> loserPlaceIndexes_;
    bool isShowCards_ = false;
    bool allOpponentsFoldAtShowDown_ = false;
};

using RewardModelPtr = std::shared_ptr<RewardModel>;

// The data of "reward": one group of awards and the continuation the scene calls once.
struct RewardData {
    std::vector<RewardModelPtr> rewardModels;
    std::function<void()> completeCallback;
};

// The awards of a finished hand, handed to the scene one group (equal
// currentPlace) at a time; the next group goes out when the scene calls back.
class RewardQueueModel {
public:
    explicit RewardQueueModel(events::IEventDispatcher& game) : game_(game) {}
    ~RewardQueueModel();

    void addReward(const RewardModelPtr& reward) { queue_.push_back(reward); }
    void run(std::function<void()> completeCallback);
    // Empties the queue; a run under way ends at the scene's next call.
    void clear() { queue_.clear(); }
    // Empties the queue and forgets the run: nothing is called afterwards.
    void destroy();
    std::size_t size() const { return queue_.size(); }

private:
    void next();

    events::IEventDispatcher& game_;
    std::vector<RewardModelPtr> queue_;
    std::function<void()> completeCallback_;
    // Each run's continuation holds this run's token; a dropped run's calls do nothing.
    std::shared_ptr<int> run_;
};

}  // namespace qx::table
