#pragma once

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

// The table session's player-action service.
class IPlayerActionService {
public:
    virtual ~IPlayerActionService() = default;
    // "doPlayerAction" {gameTableId, amount}.
    virtual void doPlayerAction(int gameTableId, double amount, ActionResponder responder,
                                int timeOutSeconds) = 0;
    // "getPlayerCards" {targetUserId}; the answer is a card record {values, count}.
    virtual void getPlayerCards(const std::string& guid, ActionResponder responder, int timeOutSeconds) = 0;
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
