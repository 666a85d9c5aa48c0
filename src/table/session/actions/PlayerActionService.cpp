/*
 * Turns each player act into one provider request, hangs the caller's handlers on it and executes
 * it. attach() is the shared step: it wires results, errors and timeouts to the responder, and for
 * the two lookups by guid it also checks the shape of the reply. Handlers and timeout have to be
 * set before execute(), which is why the methods build the request in a local variable first.
 */
#include "table/session/actions/PlayerActionService.h"

#include <stdexcept>
#include <utility>

#include "core/utils/StringUtil.h"
#include "server/OperationError.h"
#include "server/providers/IGameProvider.h"
#include "table/model/records/PlayerContracts.h"

namespace qx::table {

namespace {

ActionError toActionError(const server::OperationError& error) {
    return ActionError{error.errorID(), error.what()};
}

// Attaches the responder's handlers that are set; the others leave the answer unheard.
// With a record type the reply must read as that record, else it is an error.
template <class Record = void>
server::RequestBuilder& attach(server::RequestBuilder& request, const ActionResponder& responder) {
    // A result handler is also installed when only the error handler is set, because an unreadable
    // reply arrives as a result and has to be turned into an error here.
    if (responder.resultHandler || responder.errorHandler) {
        // The responder is captured by copy, so the handler does not depend on the caller's object
        // still existing when the reply comes.
        request.addResultHandler([responder](const server::Result& result) {
            const auto* body = result.get<nlohmann::json>();
            // A result that holds no JSON becomes a null value, so the result handler can be
            // called in the same way with or without a body.
            const nlohmann::json answer = body ? *body : nlohmann::json();
            // An empty reply (no record) is passed on as it is.
            if constexpr (!std::is_void_v<Record>) {
                records::DecodeReport report;
                // The decoding serves only as a check: the responder still receives the raw JSON,
                // not the record.
                if (body && !records::decode<Record>(answer, report)) {
                    if (responder.errorHandler) {
                        responder.errorHandler(ActionError{server::OperationError::FAIL_PARSE_DATA,
                                                           "unreadable reply: " + answer.dump()});
                    }
                    // An unreadable reply ends here, so it reaches the error handler alone and
                    // never the result handler as well.
                    return;
                }
            }
            if (responder.resultHandler) {
                responder.resultHandler(answer);
            }
        });
    }
    if (responder.errorHandler) {
        request.addErrorHandler([handler = responder.errorHandler](const server::OperationError& error) {
            handler(toActionError(error));
        });
    }
    if (responder.timeOutHandler) {
        request.addTimeOutHandler(responder.timeOutHandler);
    }
    return request;
}

}  // namespace

PlayerActionService::PlayerActionService(std::shared_ptr<server::IGameProvider> gameProvider)
    : game_(std::move(gameProvider)) {}

void PlayerActionService::doPlayerAction(int gameTableId, double amount, ActionResponder responder,
                                         int timeOutSeconds) {
    auto request = game_->doPlayerAction(gameTableId, amount);
    attach(request, responder).timeOut(timeOutSeconds);
    request.execute();
}

void PlayerActionService::increasePlayerBalance(int gameTableId, double amount, ActionResponder responder) {
    // Written as a negation so that NaN is refused along with zero and negative amounts. This
    // throws to the caller before any request is made; the responder hears nothing.
    if (!(amount > 0)) {
        throw std::invalid_argument("Amount is invalid, " + StringUtil::numberText(amount));
    }
    auto request = game_->increasePlayerBalance(gameTableId, amount);
    attach(request, responder).timeOut(INCREASE_BALANCE_TIME_OUT);
    request.execute();
}

// No handlers are attached, so the outcome is not reported to the caller.
void PlayerActionService::showCards(bool show) {
    game_->showCards(show).execute();
}

void PlayerActionService::movePlayerAway(int gameTableId, ActionResponder responder) {
    auto request = game_->movePlayerAway(gameTableId);
    attach(request, responder).execute();
}

void PlayerActionService::movePlayerBack(int gameTableId, ActionResponder responder) {
    auto request = game_->makePlayerActive(gameTableId);
    attach(request, responder).execute();
}

void PlayerActionService::reservePlayer(int index, int gameTableId, ActionResponder responder) {
    auto request = game_->reservePlayer(index, gameTableId);
    attach(request, responder).execute();
}

void PlayerActionService::takePlayer(std::uint32_t gameTableId, double amount, ActionResponder responder) {
    // The provider takes a signed id: values up to 2147483647 pass unchanged, larger ones would
    // turn negative.
    auto request = game_->takePlayer(static_cast<std::int32_t>(gameTableId), amount);
    attach(request, responder).execute();
}

void PlayerActionService::freePlayer(std::uint32_t gameTableId, ActionResponder responder) {
    auto request = game_->freePlayer(static_cast<std::int32_t>(gameTableId));
    attach(request, responder).execute();
}

void PlayerActionService::getPlayerByGuid(const std::string& guid, ActionResponder responder,
                                          int timeOutSeconds) {
    auto request = game_->getPlayerByGuid(guid);
    // A body that does not decode as this record is reported as FAIL_PARSE_DATA; a reply without a
    // body still counts as a result.
    attach<UpdatePokerPlayerContract>(request, responder).timeOut(timeOutSeconds);
    request.execute();
}

void PlayerActionService::getPlayerCards(const std::string& guid, ActionResponder responder,
                                         int timeOutSeconds) {
    auto request = game_->getPlayerCards(guid);
    // Same check as in getPlayerByGuid(), against the card record.
    attach<CardContract>(request, responder).timeOut(timeOutSeconds);
    request.execute();
}

void PlayerActionService::sendTips(std::uint32_t gameTableId, const std::string& tag) {
    game_->giveTipCroupier(static_cast<std::int32_t>(gameTableId), tag).execute();
}

}  // namespace qx::table
