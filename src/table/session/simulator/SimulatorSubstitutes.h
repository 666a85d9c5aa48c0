#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/session/Neighbours.h"
#include "table/model/records/GameContract.h"
#include "table/model/records/PlayerContracts.h"
#include "table/session/game/IGameService.h"
#include "table/session/table/TableService.h"

namespace qx::table {

// The scripted services of the game simulator. A scripted answer comes at once,
// inside the call; every call nobody scripted throws an Error naming the operation.
class SimulatedTableService final : public ITableService {
public:
    std::optional<TableContractWrapper> table;  // answered once, for its id

    // The searches by criteria or GUID throw, so the simulated table can be reached only by its
    // numeric id.
    Request getTableByCriteria(const TableCriteria&, Responder, double) override;
    Request getBudgetTables(const TableCriteria&, Responder, double, std::int32_t) override;
    Request getTableByGUID(const std::string&, Responder, double) override;
    Request getTablesByListGUID(const std::string&, Responder, double) override;
    // The one scripted call of this service; it returns a null Request because the responder has
    // been served by then.
    Request getTableById(std::int32_t tableId, Responder responder, double) override;
    Request takeActiveTablePlayer(const TableCriteria&, std::int32_t, bool, Responder, double) override;
    Request takeLookLikeTables(const TableCriteria&, std::int32_t, double, double, Responder,
                               double) override;
};

// Holds one table's scripts, each used up independently, so the hand, players, pots and
// subscription may be asked for in whatever order the join prefers. Updates are never sent: the
// listeners handed in are not stored.
class SimulatedGameService final : public IGameService {
public:
    // Must equal the id of the table being entered, or each of the four scripted calls throws.
    std::int32_t tableId = 0;
    // Permission for a single subscribe call, which lowers it again; unsubscribing does not raise
    // it.
    bool subscription = false;
    std::optional<GameContractWrapper> game;
    std::optional<PokerPlayersContract> players;
    // Says only that the pots request may be answered once; the amounts belong to the hand in the
    // game field.
    bool pots = false;

    void getCurrentGame(std::int32_t gameTableId, Responder responder, double) override;
    void getTablePlayers(std::int32_t gameTableId, Responder responder, double) override;
    void getGamePots(std::int32_t gameTableId, Responder responder, double) override;
    void subscribeOnGameTopic(std::int32_t gameTableId, Responder responder) override;
    // Leaving the topic is accepted for whichever id is given, as often as it is called.
    void unSubscribeOnGameTopic(std::int32_t) override {}
    void addGameUpdateListener(std::int32_t, const std::shared_ptr<IGameUpdateListener>&) override {}
    void removeGameUpdateListener(std::int32_t, const IGameUpdateListener*) override;
    void addPlayerUpdateListener(std::int32_t, const std::shared_ptr<IGamePlayerUpdateListener>&) override {}
    void removePlayerUpdateListener(std::int32_t, const IGamePlayerUpdateListener*) override;
    void addPlayerCardsUpdateListener(const std::shared_ptr<IGamePlayerCardsUpdateListener>&) override {}
    void addChipsTipListener(const std::shared_ptr<IGameTipsSendListener>&) override {}
    void addPlayerVideoBannedListener() override {}
    // Has nothing to undo, since the add methods keep no listener.
    void removeGameListeners(const PokerGameModel&) override {}
    void subscribeOnRoomUpdate(const std::string&, const std::string&, const std::string&) override;
    void unSubscribeOnTable(const std::string&, const std::string&, const std::string&) override;
    void addTableUpdateListener(const void*, TableUpdateHandler) override;
    void removeTableUpdateHandler(const void*) override;
};

// Pictures and online states never load.
class SimulatedUserInfoService final : public server::IUserInfoService {
public:
    void createUser(std::shared_ptr<server::IResponder>, double, const nlohmann::json&, bool) override;
    void getMyUserInfo(std::shared_ptr<server::IResponder>, const std::string&, const std::string&,
                       const std::optional<std::string>&, double) override;
    void updateTutorialStep() override;
    // The responder gets neither a result nor an error, so code that waits for the avatar must
    // manage without a reply. The avatar list and online list below behave the same way.
    void getUserAvatar(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void getUserProfile(std::shared_ptr<server::IResponder>, const std::string&, double) override;
    void getUserStatistics(std::shared_ptr<server::IResponder>, double) override;
    void getUsersAvatarList(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void unlockUserSocial(std::shared_ptr<server::IResponder>, const std::string&, double) override;
    void getUsersOnlineList(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void updateSocialProfile(std::shared_ptr<server::IResponder>, const nlohmann::json&, double) override;
    void joinSocialGroup() override;
};

}  // namespace qx::table
