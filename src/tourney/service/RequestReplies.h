#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/events/EventDataOf.h"
#include "platform/events/Event.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/RetryingRequestCommand.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::tourney {

// What an error reply or a time-out does to a command that tries again.
enum class FailedReply {
    Retried,  // counts as a failed attempt, whatever the error
    ByKind,   // a closed connection ends it at once
};

// The replies of one attempt's request: the result goes to onResult; an error
// reply and a time-out are logged under what was asked and reported as failed
// says.
template <class Logger, class OnResult>
std::shared_ptr<server::IResponder> requestReplies(server::RetryingRequestCommand& command,
                                                   const Logger& logger, std::string what, FailedReply failed,
                                                   OnResult onResult) {
    return command.retryingResponder(
        std::move(onResult),
        [logger, what](const server::OperationError& error) {
            logger->error("{0} error: {1}", what, error.errorID());
        },
        [logger, what] { logger->error("{0} time out", what); },
        {.connectionEndsAtOnce = failed == FailedReply::ByKind});
}

// The data of the event the command runs for; a default one without it.
template <class T>
T eventData(inject::Injector& injector) {
    const auto event = injector.tryGetInstance<events::Event>();
    const T* data = event ? dataOf<T>(*event) : nullptr;
    return data ? *data : T{};
}

// The game's table; 0 without a game.
inline int tableIdOf(const std::shared_ptr<table::PokerGameModel>& game) {
    return game ? game->tableId() : 0;
}

}  // namespace qx::tourney
