/*
 * Declares the table look-ups as an interface and the implementation that forwards them to the
 * game provider. Callers hold ITableService, pass a shared responder that receives the outcome,
 * and get the request back. The reply's contract class differs by look-up, and a responder has to
 * read the matching one. TakeLookLikeTablesCommand is one such caller.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/operations/IRequest.h"
#include "table/session/criteria/TableCriteria.h"
#include "users/neighbours/Neighbours.h"

namespace qx::server {
// A forward declaration is enough for the shared pointer member, so users of this header do not
// pull in the provider.
class IGameProvider;
}

namespace qx::table {

// The server's table look-ups. Each sends one request with the caller's responder and time-out.
// The friends' tables are the look-up user data asks of it.
class ITableService : public IFriendsTableService {
public:
    using Responder = std::shared_ptr<server::IResponder>;
    using Request = std::shared_ptr<server::IRequest>;
    virtual ~ITableService() = default;
    // Replies with one table in a TableContractWrapper, chosen by poker type, table mask and
    // amount.
    virtual Request getTableByCriteria(const TableCriteria& criteria, Responder responder,
                                       double timeOut) = 0;
    // Replies with a TablesContract, a list; tableCount is passed on to the server unchanged.
    virtual Request getBudgetTables(const TableCriteria& criteria, Responder responder, double timeOut,
                                    std::int32_t tableCount) = 0;
    virtual Request getTableByGUID(const std::string& guid, Responder responder, double timeOut) = 0;
    // The reply is a UsersListTableWrapperContract.
    Request getTablesByListGUID(const std::string& globalUserIds, Responder responder,
                                double timeOut) override = 0;
    // Looks up by the numeric table id, where getTableByGUID takes a text id; both reply with a
    // TableContractWrapper.
    virtual Request getTableById(std::int32_t tableId, Responder responder, double timeOut) = 0;
    // Seat and speed pairs in the criteria that are both set are sent as no preference.
    virtual Request takeActiveTablePlayer(const TableCriteria& criteria, std::int32_t gameTableId,
                                          bool fastSit, Responder responder, double timeOut) = 0;
    // Replies with a TablesContract. Its list may be empty, which TakeLookLikeTablesCommand treats
    // as a failure.
    virtual Request takeLookLikeTables(const TableCriteria& criteria, std::int32_t gameTableId,
                                       double minAmount, double maxAmount, Responder responder,
                                       double timeOut) = 0;
};

// Holds nothing but the provider, so one instance can serve many overlapping look-ups without
// mixing their responders.
class TableService final : public ITableService {
public:
    explicit TableService(std::shared_ptr<server::IGameProvider> provider);
    // Takes the provider from the injector, which must have IGameProvider mapped.
    explicit TableService(inject::Injector& injector);

    Request getTableByCriteria(const TableCriteria& criteria, Responder responder, double timeOut) override;
    Request getBudgetTables(const TableCriteria& criteria, Responder responder, double timeOut,
                            std::int32_t tableCount) override;
    Request getTableByGUID(const std::string& guid, Responder responder, double timeOut) override;
    Request getTablesByListGUID(const std::string& globalUserIds, Responder responder,
                                double timeOut) override;
    Request getTableById(std::int32_t tableId, Responder responder, double timeOut) override;
    Request takeActiveTablePlayer(const TableCriteria& criteria, std::int32_t gameTableId, bool fastSit,
                                  Responder responder, double timeOut) override;
    Request takeLookLikeTables(const TableCriteria& criteria, std::int32_t gameTableId, double minAmount,
                               double maxAmount, Responder responder, double timeOut) override;

private:
    // Shared with the injector's other users and set once at construction.
    std::shared_ptr<server::IGameProvider> provider_;
};

}  // namespace qx::table
