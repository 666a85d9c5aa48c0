/*
 * Answers the few service calls needed to enter the simulated table and throws for the rest that
 * are defined here. Table, hand and players are held as optional values and handed out through
 * answerOnce, while the pots and the subscription are flags answered with an empty result. Each
 * script is used up by its first matching call, so entering a table again needs the fields filled
 * anew. Responders are called before the service method returns, so callers must be ready for the
 * result at that moment.
 */
#include "table/session/simulator/SimulatorSubstitutes.h"

#include "core/errors/Error.h"
#include "server/Result.h"

namespace qx::table {
namespace {

// Being marked as never returning lets the overrides with a return type consist of this call
// alone.
[[noreturn]] void unscripted(const char* operation) {
    throw Error(std::string("simulator: unscripted call of ") + operation);
}

// Gives a scripted answer once, for the scripted table only.
template <class T>
void answerOnce(std::optional<T>& answer, bool scripted, const char* operation,
                const std::shared_ptr<server::IResponder>& responder) {
    // A call for another table and a second call for the right one end the same way, with the
    // Error, and the responder hears nothing. A wrong table id does not use up the answer.
    if (!scripted || !answer) {
        unscripted(operation);
    }
    // The answer is taken out and cleared before the responder runs, because the handler may call
    // the service again from inside. Such a call finds the script already used, and a new answer
    // set by the handler is not wiped afterwards. A null responder still uses the answer up.
    T value = std::move(*answer);
    answer.reset();
    if (responder) {
        responder->resultHandler(server::Result(std::move(value)));
    }
}

}  // namespace

ITableService::Request SimulatedTableService::getTableByCriteria(const TableCriteria&, Responder, double) {
    unscripted("getTableByCriteria");
}
ITableService::Request SimulatedTableService::getBudgetTables(const TableCriteria&, Responder, double,
                                                              std::int32_t) {
    unscripted("getBudgetTables");
}
ITableService::Request SimulatedTableService::getTableByGUID(const std::string&, Responder, double) {
    unscripted("getTableByGUID");
}
ITableService::Request SimulatedTableService::getTablesByListGUID(const std::string&, Responder, double) {
    unscripted("getTablesByListGUID");
}
ITableService::Request SimulatedTableService::getTableById(std::int32_t tableId, Responder responder,
                                                           double) {
    // The checks go from the outer optional to the inner table and then to its id, so nothing
    // empty is dereferenced. After a successful answer a repeated call fails at the first check.
    answerOnce(table, table && table->table && table->table->id == tableId, "getTableById", responder);
    // The result has already been delivered, so there is no pending request to return.
    return nullptr;
}
ITableService::Request SimulatedTableService::takeActiveTablePlayer(const TableCriteria&, std::int32_t, bool,
                                                                    Responder, double) {
    unscripted("takeActiveTablePlayer");
}
ITableService::Request SimulatedTableService::takeLookLikeTables(const TableCriteria&, std::int32_t, double,
                                                                 double, Responder, double) {
    unscripted("takeLookLikeTables");
}

void SimulatedGameService::getCurrentGame(std::int32_t gameTableId, Responder responder, double) {
    // The match is against the tableId field, which must be set together with the hand; the table
    // service compares with the id inside its own table instead.
    answerOnce(game, gameTableId == tableId, "getCurrentGame", responder);
}
void SimulatedGameService::getTablePlayers(std::int32_t gameTableId, Responder responder, double) {
    answerOnce(players, gameTableId == tableId, "getTablePlayers", responder);
}
void SimulatedGameService::getGamePots(std::int32_t gameTableId, Responder responder, double) {
    // A flag stands in for the optional here, since the answer carries no data: the pots
    // themselves travel in the hand returned by getCurrentGame.
    if (gameTableId != tableId || !pots) {
        unscripted("getGamePots");
    }
    // Lowered before the handler runs, for the same reason as in answerOnce.
    pots = false;
    if (responder) {
        responder->resultHandler(server::Result());
    }
}
void SimulatedGameService::subscribeOnGameTopic(std::int32_t gameTableId, Responder responder) {
    // One subscription is granted for each time the flag is raised; a second attempt throws even
    // for the right table.
    if (gameTableId != tableId || !subscription) {
        unscripted("subscribeOnGameTopic");
    }
    subscription = false;
    if (responder) {
        responder->resultHandler(server::Result());
    }
}
// Throws although adding such a listener is accepted silently; removeGameListeners is the removal
// that passes without an Error.
void SimulatedGameService::removeGameUpdateListener(std::int32_t, const IGameUpdateListener*) {
    unscripted("removeGameUpdateListener");
}
void SimulatedGameService::removePlayerUpdateListener(std::int32_t, const IGamePlayerUpdateListener*) {
    unscripted("removePlayerUpdateListener");
}
void SimulatedGameService::subscribeOnRoomUpdate(const std::string&, const std::string&, const std::string&) {
    unscripted("subscribeOnRoomUpdate");
}
void SimulatedGameService::unSubscribeOnTable(const std::string&, const std::string&, const std::string&) {
    unscripted("unSubscribeOnTable");
}
void SimulatedGameService::addTableUpdateListener(const void*, TableUpdateHandler) {
    unscripted("addTableUpdateListener");
}
void SimulatedGameService::removeTableUpdateHandler(const void*) {
    unscripted("removeTableUpdateHandler");
}

// The user calls below throw straight to their caller and leave the responder untouched, so an
// error handler in the responder is not reached.
void SimulatedUserInfoService::createUser(std::shared_ptr<server::IResponder>, double, const nlohmann::json&,
                                          bool) {
    unscripted("createUser");
}
void SimulatedUserInfoService::getMyUserInfo(std::shared_ptr<server::IResponder>, const std::string&,
                                             const std::string&, const std::optional<std::string>&, double) {
    unscripted("getMyUserInfo");
}
void SimulatedUserInfoService::updateTutorialStep() {
    unscripted("updateTutorialStep");
}
void SimulatedUserInfoService::getUserProfile(std::shared_ptr<server::IResponder>, const std::string&,
                                              double) {
    unscripted("getUserProfile");
}
void SimulatedUserInfoService::getUserStatistics(std::shared_ptr<server::IResponder>, double) {
    unscripted("getUserStatistics");
}
void SimulatedUserInfoService::unlockUserSocial(std::shared_ptr<server::IResponder>, const std::string&,
                                                double) {
    unscripted("unlockUserSocial");
}
void SimulatedUserInfoService::updateSocialProfile(std::shared_ptr<server::IResponder>, const nlohmann::json&,
                                                   double) {
    unscripted("updateSocialProfile");
}
void SimulatedUserInfoService::joinSocialGroup() {
    unscripted("joinSocialGroup");
}

}  // namespace qx::table
