/*
 * Sends tourney requests through the game provider and routes server pushes to the table's model,
 * the notifications or the finish popup. A request method builds the operation, attaches the
 * responder, executes it and returns the request. Push handlers are remembered, per table in
 * tables_ or in their own fields, because removing one means handing the same handler back to its
 * listener. Both providers are needed before a table's pushes are bound. Exceptions thrown while
 * subscribing or binding a table are logged here and do not reach the caller.
 */
#include "tourney/service/TourneyService.h"

#include <cmath>

#include "server/IResponder.h"
#include "server/providers/IGameProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/table/TableContract.h"
#include "tourney/TourneyNeighbours.h"
#include "tourney/model/RegistrationRecords.h"
#include "tourney/model/TourneyNotificationContract.h"
#include "tourney/model/TourneyTableRecords.h"
#include "tourney/service/TourneyPopups.h"

namespace qx::tourney {

namespace {

// Wraps a typed model call as a push handler. The model is held weakly, so a bound handler does
// not keep a left table's game alive. A push is dropped when the model is gone or the data is not
// a Record.
template <class Record, class F>
server::ResultHandler recordHandler(std::weak_ptr<table::PokerGameModel> model, F call) {
    return server::ResultHandler([model = std::move(model), call](const server::Result& data) {
        const auto game = model.lock();
        const auto* record = data.get<Record>();
        if (game && record) {
            call(*game, *record);
        }
    });
}

// A run without a server answers every request as not connected.
TourneyService::Request notConnected(const TourneyService::Responder& responder) {
    if (responder) {
        responder->errorHandler(server::OperationError(server::OperationError::NOT_CONNECTED,
                                                       server::OperationError::SERVICE_NOT_CONNECTED));
    }
    return nullptr;
}

}  // namespace

// The logger is used without a check and must be set. The providers, notifications, popups and the
// registered-id function may each be empty.
TourneyService::TourneyService(Dependencies dependencies) : d_(std::move(dependencies)) {}

TourneyService::~TourneyService() = default;

// Returns null when there is no game provider, as do the other request methods, so callers must
// check before using the request.
TourneyService::Request TourneyService::getTourneyBlinds(std::int32_t tableId, Responder responder,
                                                         double timeOut) {
    if (!d_.game) {
        return notConnected(responder);
    }
    return d_.game->getTourneyBlinds(tableId)
        .addResponder(std::move(responder))
        .setResultClassType<TourneyBlindsContract>()
        .timeOut(timeOut)
        .execute();
}

TourneyService::Request TourneyService::registerSnG(std::int32_t tableId, Responder responder,
                                                    double timeOut) {
    if (!d_.game) {
        return notConnected(responder);
    }
    return d_.game->registerSitNGo(tableId)
        .addResponder(std::move(responder))
        .setResultClassType<RegisterTourneyContract>()
        .timeOut(timeOut)
        .execute();
}

// No result class is set, so the responder should not count on a typed record, unlike with
// registerSnG.
TourneyService::Request TourneyService::deregisterSnG(std::int32_t tableId, Responder responder,
                                                      double timeOut) {
    if (!d_.game) {
        return notConnected(responder);
    }
    return d_.game->deregisterSitNGo(tableId).addResponder(std::move(responder)).timeOut(timeOut).execute();
}

TourneyService::Request TourneyService::validateRegistrationSnG(const std::string& targetUserId,
                                                                Responder responder, double timeOut) {
    if (!d_.game) {
        return notConnected(responder);
    }
    return d_.game->validateRegistrationSitNGo(targetUserId)
        .addResponder(std::move(responder))
        .setResultClassType<TourneyValidateContract>()
        .timeOut(timeOut)
        .execute();
}

TourneyService::Request TourneyService::getSnGTourneyPlayers(std::int32_t tableId, Responder responder,
                                                             double timeOut) {
    if (!d_.game) {
        return notConnected(responder);
    }
    return d_.game->getTourneyPlayers(tableId)
        .addResponder(std::move(responder))
        .setResultClassType<PlayersTourneyContract>()
        .timeOut(timeOut)
        .execute();
}

TourneyService::Request TourneyService::getSnGTourneyTables(std::int32_t tableId, Responder responder,
                                                            double timeOut) {
    if (!d_.game) {
        return notConnected(responder);
    }
    return d_.game->getTourneyTables(tableId)
        .addResponder(std::move(responder))
        .setResultClassType<table::TablesContract>()
        .timeOut(timeOut)
        .execute();
}

TourneyService::Request TourneyService::getTimeStartTourney(std::int32_t tableId, Responder responder,
                                                            double timeOut) {
    if (!d_.game) {
        return notConnected(responder);
    }
    return d_.game->getTimeStartTourney(tableId)
        .addResponder(std::move(responder))
        .setResultClassType<TourneyStartDateContract>()
        .timeOut(timeOut)
        .execute();
}

TourneyService::Request TourneyService::takePlaceSitNGo(std::uint32_t tableId, Responder responder,
                                                        double timeOut) {
    if (!d_.game) {
        return notConnected(responder);
    }
    return d_.game->takePlaceSitNGo(tableId).addResponder(std::move(responder)).timeOut(timeOut).execute();
}

// Does nothing unless both providers are there, though the subscription itself goes through the
// game provider.
void TourneyService::subscribeOnTourneyStatusTopic() {
    if (!d_.game || !d_.pokerUser) {
        return;
    }
    try {
        d_.game->subscribeOnTourneyStatusTopic().execute();
    } catch (const std::exception& e) {
        // Nobody is told of a failed subscription.
        d_.logger->warn("subscribe tourneys: {0}", e.what());
    }
}

// Binds five handlers for one table and files them under its id. Calling it again for the same id
// first takes the old set off, so a push does not reach the model twice.
void TourneyService::addSnGTourneyGameUpdateListeners(std::int32_t tableId,
                                                      const std::shared_ptr<table::PokerGameModel>& model) {
    if (!d_.game || !d_.pokerUser) {
        return;
    }
    // Entered again: bound once.
    removeTableHandlers(tableId);
    // A null model gives an empty weak pointer, and the handlers then drop every push.
    std::weak_ptr<table::PokerGameModel> weak = model;
    TableHandlers h{
        recordHandler<TourneyStatusContract>(
            weak,
            [](table::PokerGameModel& g, const TourneyStatusContract& r) { g.onTourneyStatusHandler(r); }),
        recordHandler<TourneyPlayersCountContract>(
            weak, [](table::PokerGameModel& g,
                     const TourneyPlayersCountContract& r) { g.onChangeTourneyPlayersCount(r); }),
        recordHandler<FinishTourneyContract>(
            weak,
            [](table::PokerGameModel& g, const FinishTourneyContract& r) { g.onPlayerFinishedTourney(r); }),
        recordHandler<KnockoutUserContract>(
            weak, [](table::PokerGameModel& g, const KnockoutUserContract& r) { g.onKnockoutUser(r); }),
        recordHandler<KnockoutUserContract>(
            weak, [](table::PokerGameModel& g, const KnockoutUserContract& r) { g.onKnockoutUserByUs(r); })};
    try {
        // The status listener takes no table id, and neither does the knockout-by-us one below.
        // The three others are asked for by this table's id.
        addSnGStatusHandler(h.status);
        d_.game->sngTourneyGamePlayersUpdateListener(tableId)
            .addResultHandler(h.playersCount)
            .setResultClassType<TourneyPlayersCountContract>()
            .execute();
        d_.game->sngPlayerFinishedTourneyListener(tableId)
            .addResultHandler(h.finished)
            .setResultClassType<FinishTourneyContract>()
            .execute();
        d_.game->sngKnockoutUserListener(tableId)
            .addResultHandler(h.knockout)
            .setResultClassType<KnockoutUserContract>()
            .execute();
        d_.pokerUser->sngKnockoutPlayerByUsListener()
            .addResultHandler(h.knockoutByUs)
            .setResultClassType<KnockoutUserContract>()
            .execute();
    } catch (const std::exception& e) {
        // A throw skips the bindings that come after it, while those already made stay in place.
        d_.logger->error("addSnGTourneyGameUpdateListeners: {0}", e.what());
    }
    // Stored even after a failure above, so that the handlers bound before it can still be removed
    // later.
    tables_[tableId] = std::move(h);
}

// The topic is left as a whole, since unsubscribing takes no table id, while the handlers go for
// this table alone. The model is not needed: the stored handlers are found by id.
void TourneyService::unSubscribeOnTourneyGameUpdate(std::int32_t tableId,
                                                    const std::shared_ptr<table::PokerGameModel>&) {
    d_.logger->debug("unSubscribeTourneyGameUpdate");
    if (!d_.game || !d_.pokerUser) {
        return;
    }
    // A failed unsubscribe is only logged, so the table's handlers are still removed below.
    try {
        d_.game->unSubscribeOnTourneyStatusTopic().execute();
    } catch (const std::exception& e) {
        d_.logger->warn("unsubscribe tourneys: {0}", e.what());
    }
    removeTableHandlers(tableId);
}

// An unknown id is ignored, which lets a first entry or a second leave call this freely. Without
// both providers the entry stays in tables_.
void TourneyService::removeTableHandlers(std::int32_t tableId) {
    const auto found = tables_.find(tableId);
    if (found == tables_.end() || !d_.game || !d_.pokerUser) {
        return;
    }
    // Moved out before the erase, because erasing destroys the map's element and the handlers are
    // still needed for the removals below.
    const TableHandlers h = std::move(found->second);
    tables_.erase(found);
    removeSnGStatusHandler(h.status);
    d_.game->sngTourneyGamePlayersUpdateListener(tableId).removeResultHandler(h.playersCount);
    d_.game->sngPlayerFinishedTourneyListener(tableId).removeResultHandler(h.finished);
    d_.game->sngKnockoutUserListener(tableId).removeResultHandler(h.knockout);
    d_.pokerUser->sngKnockoutPlayerByUsListener().removeResultHandler(h.knockoutByUs);
}

// Exceptions are not caught here. The table binding above calls this inside its own try, and other
// callers have to expect them.
void TourneyService::addSnGStatusHandler(const server::ResultHandler& handler) {
    if (!d_.game) {
        return;
    }
    d_.game->sngStatusListener()
        .addResultHandler(handler)
        .setResultClassType<TourneyStatusContract>()
        .execute();
}

// Pass the handler that was given to addSnGStatusHandler. The listener itself stays.
void TourneyService::removeSnGStatusHandler(const server::ResultHandler& handler) {
    if (!d_.game) {
        return;
    }
    d_.game->sngStatusListener().removeResultHandler(handler);
}

void TourneyService::addGameNotificationHandler() {
    if (!d_.game || !d_.pokerUser) {
        return;
    }
    // Created once and kept, so that repeated calls hand the listener the same handler.
    if (!gameNotification_) {
        gameNotification_ =
            server::ResultHandler([this](const server::Result& data) { onGameNotification(data); });
    }
    try {
        d_.game->gameNotificationListener()
            .addResultHandler(gameNotification_)
            .setResultClassType<TourneyNotificationContract>()
            .execute();
    } catch (const std::exception& e) {
        d_.logger->error("addGameNotificationHandler: {0}", e.what());
    }
}

// Destroys the listener instead of taking one handler off it. The stored handler remains and is
// bound again by the next addGameNotificationHandler.
void TourneyService::removeOnGameNotification() {
    if (d_.game) {
        d_.game->gameNotificationListener().destroy();
    }
}

// Filters a notification in steps: it must be readable, must not be about the tourney the player
// is registered for, and must not already be listed.
void TourneyService::onGameNotification(const server::Result& data) {
    const auto* record = data.get<TourneyNotificationContract>();
    // The id arrives as a floating-point number, so a missing one can show as NaN, which must be
    // caught before the conversion to int.
    if (!record || std::isnan(record->tableId)) {
        d_.logger->error("invalid game notification contract");
        return;
    }
    const int tableId = static_cast<int>(record->tableId);
    // With 42 registered, a push for 42 ends here and one for 43 goes on. If no lookup function
    // was given, nothing counts as registered.
    if (const auto registered = d_.registeredTableId ? d_.registeredTableId() : std::nullopt;
        registered && *registered == tableId) {
        return;
    }
    // A second push for 43 is dropped as long as the first is still listed. Without a
    // notifications object, all are dropped.
    if (!d_.notifications || d_.notifications->hasOnGameTourney(tableId)) {
        return;
    }
    d_.notifications->addOnGameTourney(*record);
}

void TourneyService::addUserFinishTourneyListener() {
    if (!d_.game || !d_.pokerUser) {
        return;
    }
    // The same handler is reused, because removeUserFinishTourneyListener has to hand back the one
    // that was bound.
    if (!userFinish_) {
        userFinish_ =
            server::ResultHandler([this](const server::Result& data) { onUserFinishTourney(data); });
    }
    try {
        d_.pokerUser->sngUserFinishTourneyListener()
            .addResultHandler(userFinish_)
            .setResultClassType<FinishTourneyContract>()
            .execute();
    } catch (const std::exception& e) {
        d_.logger->error("addUserFinishTourneyListener: {0}", e.what());
    }
}

// Does nothing if the listener was never added. The handler is kept after removal, so it can be
// added again.
void TourneyService::removeUserFinishTourneyListener() {
    if (userFinish_ && d_.pokerUser) {
        d_.pokerUser->sngUserFinishTourneyListener().removeResultHandler(userFinish_);
    }
}

void TourneyService::onUserFinishTourney(const server::Result& data) {
    const auto* record = data.get<FinishTourneyContract>();
    // An unreadable push leaves the listener bound, so a later valid one can still open the popup.
    if (!record) {
        d_.logger->error("invalid user finish tourney contract: {0}", data.toString());
        return;
    }
    // Unbound before the popup opens, which makes this a one-time reaction. Another finish needs
    // addUserFinishTourneyListener to be called again.
    removeUserFinishTourneyListener();
    d_.logger->debug("user finish tourney handler, contract: {0}", record->tourneyPosition);
    // Without popups the push is used up all the same, since the listener is already off.
    if (d_.popups) {
        d_.popups->showFinish(*record);
    }
}

}  // namespace qx::tourney
