#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "table/model/cards/ICardsFactory.h"
#include "table/model/players/IPokerUserService.h"
#include "table/model/players/PokerPlayerModel.h"

namespace qx::table {

// A player event re-sent by the players model, with the player.
class PlayerModelEvent : public events::Event {
public:
    PlayerModelEvent(std::string type, PokerPlayerModelPtr player)
        : events::Event(std::move(type)), player_(std::move(player)) {}
    const PokerPlayerModelPtr& player() const { return player_; }
    std::unique_ptr<events::Event> clone() const override {
        return std::make_unique<PlayerModelEvent>(type(), player_);
    }

private:
    PokerPlayerModelPtr player_;
};

// The players the server reports at the table, in order of arrival, and the
// signed-in user's own player among them. Re-sends each player's
// "update_away_status" and "update_action" with the player.
class PokerPlayersModel : public events::EventDispatcher {
public:
    PokerPlayersModel(std::shared_ptr<IPokerUserService> users, std::shared_ptr<ICardsFactory> cards,
                      logging::LoggerPtr log);

    // ArgumentError "Player is not valid" for none; a listed user id is ignored.
    void addPlayer(const PokerPlayerModelPtr& player);
    void removePlayer(const PokerPlayerModelPtr& player);
    // Applies a player record to the listed player of its user id. A refused
    // status or action throws before anything of the record is applied.
    void updatePlayer(const PokerPlayerContract& record);
    void updateActiveIndex(int activeIndex);

    PokerPlayerModelPtr getPlayerByIndex(long long index) const;
    PokerPlayerModelPtr getPlayerByGUID(std::string_view globalUserId) const;
    const std::vector<PokerPlayerModelPtr>& players() const { return players_; }
    const PokerPlayerModelPtr& mePokerPlayer() const { return mePokerPlayer_; }

    double getPlayersBetAmount() const;
    bool anotherPlayerSitting() const;

    void clear();
    void destroy();

private:
    std::shared_ptr<IPokerUserService> users_;
    std::shared_ptr<ICardsFactory> cards_;
    logging::LoggerPtr log_;
    std::vector<PokerPlayerModelPtr> players_;
    PokerPlayerModelPtr mePokerPlayer_;
};

// Makes player models from player records.
class PokerPlayerFactory {
public:
    PokerPlayerFactory(std::shared_ptr<IPokerUserService> users,
                       std::function<logging::LoggerPtr()> playerLog)
        : users_(std::move(users)), playerLog_(std::move(playerLog)) {}

    // None when the record's guid is not valid text.
    PokerPlayerModelPtr createPokerPlayerModelFromContract(const PokerPlayerContract& record) const;

private:
    std::shared_ptr<IPokerUserService> users_;
    std::function<logging::LoggerPtr()> playerLog_;
};

}  // namespace qx::table
