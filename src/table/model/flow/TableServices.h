#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace qx::table {

class PokerGameModel;

// An error answer of a server call, as the hand flow sees it.
struct ActionError {
    static constexpr int NOT_CONNECTED = 2;
    static constexpr int INVALID_SESSION = 4;

    int errorID = 0;
    std::string message;

    bool isConnectionError() const { return errorID == NOT_CONNECTED || errorID == INVALID_SESSION; }
    std::string toString() const {
        return "[ActionError id=" + std::to_string(errorID) + " " + message + "]";
    }
};

// The three answers of one server call; exactly one is called per request.
struct ActionResponder {
    std::function<void(const nlohmann::json& answer)> resultHandler;
    std::function<void(const ActionError& error)> errorHandler;
    std::function<void()> timeOutHandler;
};

// The table session's player-action service: the one gateway of the player's own acts
// at a table. Each call sends one request; an empty handler of the responder drops its
// answer. Where no time-out is named the request's default (30 seconds) applies.
class IPlayerActionService {
public:
    virtual ~IPlayerActionService() = default;
    // "doPlayerAction" {gameTableId, amount}.
    virtual void doPlayerAction(int gameTableId, double amount, ActionResponder responder,
                                int timeOutSeconds) = 0;
    // "increasePlayerBalance" {gameTableId, amount}, 5 seconds; std::invalid_argument
    // "Amount is invalid, <amount>" for an amount that is not above 0 (nothing is sent).
    virtual void increasePlayerBalance(int gameTableId, double amount, ActionResponder responder) = 0;
    // "showCards" {show}: no table id.
    virtual void showCards(bool show) = 0;
    // "movePlayerAway" {gameTableId}.
    virtual void movePlayerAway(int gameTableId, ActionResponder responder) = 0;
    // "makePlayerActive" {gameTableId}.
    virtual void movePlayerBack(int gameTableId, ActionResponder responder) = 0;
    // "reservePlayer" {index, gameTableId}.
    virtual void reservePlayer(int index, int gameTableId, ActionResponder responder) = 0;
    // "takePlayer" {gameTableId, amount}.
    virtual void takePlayer(std::uint32_t gameTableId, double amount, ActionResponder responder) = 0;
    // "validateFreePlayer" {gameTableId}.
    virtual void freePlayer(std::uint32_t gameTableId, ActionResponder responder) = 0;
    // "getPlayerByGuid" {guid}; the answer is a player record {player}.
    virtual void getPlayerByGuid(const std::string& guid, ActionResponder responder, int timeOutSeconds) = 0;
    // "getPlayerCards" {targetUserId}; the answer is a card record {values, count}.
    virtual void getPlayerCards(const std::string& guid, ActionResponder responder, int timeOutSeconds) = 0;
    // "giveTipCroupier" {gameTableId, tagMessage}.
    virtual void sendTips(std::uint32_t gameTableId, const std::string& tag) = 0;
};

// The low-chips notice of the currency service.
class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;
    virtual void trySendNotEnoughChipsEvent(const std::string& eventType) = 0;
};

// The flows of other features that a hand's steps start.
class IHandFlowServices {
public:
    using Done = std::function<void(bool success)>;
    virtual ~IHandFlowServices() = default;

    // Hand end: the rebuy (own player sits at a regular table) and the statistics refresh.
    virtual void reBuy(const std::shared_ptr<PokerGameModel>& model) = 0;
    virtual void getUserStatistics() = 0;
    // Hand start at a tourney table; `done` is called once (not after cancel()).
    virtual void getTourneyBlinds(const std::shared_ptr<PokerGameModel>& model, Done done) = 0;
    virtual void getTimeStartTourney(const std::shared_ptr<PokerGameModel>& model, Done done) = 0;
    // Table entry at a video table.
    virtual void prepareVideoService(const std::shared_ptr<PokerGameModel>& model) = 0;
    virtual void checkConnectionStatusOnVideoGame(const std::shared_ptr<PokerGameModel>& model) = 0;
    // The background-leave watch.
    virtual void startDeactivateWatch(double minutes) = 0;
};

}  // namespace qx::table
