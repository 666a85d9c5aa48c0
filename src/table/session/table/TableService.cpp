/*
 * Turns table look-ups into server requests. A criteria object is broken down into the plain
 * strings, flags and numbers the game provider takes, the provider returns a request builder, and
 * send finishes that builder with the reply type, responder and time-out and executes it. The
 * service keeps no state between calls besides the provider, so look-ups do not depend on one
 * another or on any order. Results reach the caller through the responder; the returned request is
 * just the handle of the running operation.
 */
#include "table/session/table/TableService.h"

#include "server/providers/IGameProvider.h"
#include "table/session/table/TableContract.h"
#include "users/records/UserContracts.h"

namespace qx::table {

namespace {

// Contract is named explicitly at the call and sets the class the reply is parsed into. It must
// match what the responder later asks for: TakeLookLikeTablesCommand reads TablesContract because
// takeLookLikeTables sends with that type.
template <class Contract>
ITableService::Request send(server::RequestBuilder builder, ITableService::Responder responder,
                            double timeOut) {
    return builder.addResponder(std::move(responder))
        .setResultClassType<Contract>()
        .timeOut(timeOut)
        .execute();
}

// The poker type travels as its toString text and the game type as its raw value, so changing
// either representation changes what the server is asked.
std::string pokerTypeOf(const TableCriteria& c) {
    return c.pokerType().toString();
}
std::string gameTypeOf(const TableCriteria& c) {
    return std::string(c.gameType().value());
}

}  // namespace

TableService::TableService(std::shared_ptr<server::IGameProvider> provider)
    : provider_(std::move(provider)) {}

// Delegates to the other constructor, so both ways of building end with the same single
// dependency.
TableService::TableService(inject::Injector& injector)
    : TableService(injector.getInstance<server::IGameProvider>()) {}

ITableService::Request TableService::getTableByCriteria(const TableCriteria& criteria, Responder responder,
                                                        double timeOut) {
    return send<TableContractWrapper>(
        provider_->getTableByCriteria(pokerTypeOf(criteria), criteria.getTableMask(), criteria.amount()),
        std::move(responder), timeOut);
}

// The video choice becomes two flags, video first and non-video second. IS_VIDEO gives true,
// false; NOT_VIDEO gives false, true; another value gives false, false, which asks for neither
// kind in particular. The other look-ups here that send a video choice pass the single isVideo
// flag instead.
ITableService::Request TableService::getBudgetTables(const TableCriteria& criteria, Responder responder,
                                                     double timeOut, std::int32_t tableCount) {
    return send<TablesContract>(provider_->getBudgetTables(pokerTypeOf(criteria), gameTypeOf(criteria),
                                                           criteria.videoType() == VideoType::IS_VIDEO,
                                                           criteria.videoType() == VideoType::NOT_VIDEO,
                                                           criteria.amount(), tableCount),
                                std::move(responder), timeOut);
}

ITableService::Request TableService::getTableByGUID(const std::string& guid, Responder responder,
                                                    double timeOut) {
    return send<TableContractWrapper>(provider_->getTableByGUID(guid), std::move(responder), timeOut);
}

// The ids go to the provider as one string, neither split nor checked here, so the caller must
// already have them in the form the server expects.
ITableService::Request TableService::getTablesByListGUID(const std::string& globalUserIds,
                                                         Responder responder, double timeOut) {
    return send<UsersListTableWrapperContract>(provider_->getTablesByListGUID(globalUserIds),
                                               std::move(responder), timeOut);
}

ITableService::Request TableService::getTableById(std::int32_t tableId, Responder responder, double timeOut) {
    return send<TableContractWrapper>(provider_->getTableByTableId(tableId), std::move(responder), timeOut);
}

ITableService::Request TableService::takeActiveTablePlayer(const TableCriteria& criteria,
                                                           std::int32_t gameTableId, bool fastSit,
                                                           Responder responder, double timeOut) {
    // Both flags of a pair true means either: the server takes both false for that.
    const bool anySeats = criteria.is5sits() && criteria.is9sits();
    // With 5 and 9 seats both set, anySeats is true and false, false is sent; with just 5 set,
    // true, false is sent. Criteria with neither flag set also send false, false, so they ask the
    // same as both. Speed follows the same rule.
    const bool anySpeed = criteria.isNormalType() && criteria.isFastType();
    return send<TableContractWrapper>(
        provider_->takeActiveTablePlayer(pokerTypeOf(criteria), gameTypeOf(criteria), gameTableId,
                                         criteria.isVideo(), !anySeats && criteria.is5sits(),
                                         !anySeats && criteria.is9sits(),
                                         !anySpeed && criteria.isNormalType(),
                                         !anySpeed && criteria.isFastType(), criteria.amount(), fastSit),
        std::move(responder), timeOut);
}

// The stake is bounded by minAmount and maxAmount, so the criteria's own amount is not sent, nor
// is its game type. The place type goes out as its enum number, which makes the numbering of that
// enum part of the request.
ITableService::Request TableService::takeLookLikeTables(const TableCriteria& criteria,
                                                        std::int32_t gameTableId, double minAmount,
                                                        double maxAmount, Responder responder,
                                                        double timeOut) {
    return send<TablesContract>(
        provider_->takeLookLikeTables(pokerTypeOf(criteria), static_cast<std::int32_t>(criteria.placeType()),
                                      criteria.isVideo(), gameTableId, minAmount, maxAmount),
        std::move(responder), timeOut);
}

}  // namespace qx::table
