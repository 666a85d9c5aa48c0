#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "table/model/flow/TableServices.h"

namespace qx::server {
class IGameProvider;
class RequestBuilder;
}  // namespace qx::server

namespace qx::table {

// Sends the player's own acts at a table through the game provider, one request per
// call, and hands each outcome to the caller's responder. Keeps no state, never
// retries, never waits.
class PlayerActionService final : public IPlayerActionService {
public:
    static constexpr int INCREASE_BALANCE_TIME_OUT = 5;

    explicit PlayerActionService(std::shared_ptr<server::IGameProvider> gameProvider);

    void doPlayerAction(int gameTableId, double amount, ActionResponder responder,
                        int timeOutSeconds) override;
    void increasePlayerBalance(int gameTableId, double amount, ActionResponder responder) override;
    void showCards(bool show) override;
    void movePlayerAway(int gameTableId, ActionResponder responder) override;
    void movePlayerBack(int gameTableId, ActionResponder responder) override;
    void reservePlayer(int index, int gameTableId, ActionResponder responder) override;
    void takePlayer(std::uint32_t gameTableId, double amount, ActionResponder responder) override;
    void freePlayer(std::uint32_t gameTableId, ActionResponder responder) override;
    void getPlayerByGuid(const std::string& guid, ActionResponder responder, int timeOutSeconds) override;
    void getPlayerCards(const std::string& guid, ActionResponder responder, int timeOutSeconds) override;
    void sendTips(std::uint32_t gameTableId, const std::string& tag) override;

private:
    std::shared_ptr<server::IGameProvider> game_;
};

}  // namespace qx::table
