/*
 * Implements the individual steps of a join. The snapshot steps share one request cycle: send()
 * issues the request, the reply reaches replied(), and apply() writes it into the game model and
 * decides whether the step succeeded. Errors and time-outs go through the retrying handlers
 * instead. The remaining steps subscribe to the table topic or chat, or give up the player's seat,
 * and do not retry.
 */
#include "table/session/join/JoinSteps.h"

#include "core/utils/StringUtil.h"
#include "table/model/flow/TableServices.h"
#include "table/model/records/GameContract.h"
#include "table/model/records/PlayerContracts.h"
#include "table/session/game/IGameService.h"
#include "table/session/game/SessionNeighbours.h"

namespace qx::table {

// The id is copied out of the named payload, so the step does not depend on the injector's value
// later.
SubscribeOnGameCommand::SubscribeOnGameCommand(inject::Injector& injector)
    : games_(injector.getInstance<IGameService>()),
      logger_(
          injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(SubscribeOnGameCommand)))),
      tableId_(*injector.getInstance<std::int32_t>("tableId")) {}

void SubscribeOnGameCommand::execute() {
    // The first error fails the step, and with it the join.
    games_->subscribeOnGameTopic(
        tableId_, server::Responder::make(guarded([this](const server::Result&) { dispatchComplete(true); }),
                                          guarded([this](const server::OperationError& e) {
                                              logger_->error("error: {0}", e.toString());
                                              dispatchComplete(false);
                                          })));
}

// The concrete class passes its own type for the logger, because typeid(*this) in a base
// constructor would still name the base.
JoinRequestStep::JoinRequestStep(inject::Injector& injector, const std::type_info& type, double timeOut)
    : model_(injector.getInstance<PokerGameModel>()),
      games_(injector.getInstance<IGameService>()),
      logger_(injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(type))),
      timeOut_(timeOut) {
    setLimit(ATTEMPTS);
}

void JoinRequestStep::executeInternal() {
    send(timeOut_);
}

std::shared_ptr<server::IResponder> JoinRequestStep::responder() {
    // A reply after the step ended or was cancelled completes nothing.
    return retryingResponder([this](const server::Result& data) { replied(data); },
                             [this](const server::OperationError& error) { logError(error.toString()); },
                             [this] { logTimeOut(); });
}

void JoinRequestStep::replied(const server::Result& data) {
    // Tells a reply that arrived from a reply that can be used: false from apply() fails the step
    // even though the server answered.
    if (apply(data)) {
        dispatchComplete(true);
    } else {
        dispatchFail();
    }
}

void JoinRequestStep::logError(const std::string& error) {
    logger_->error("error: {0}", error);
}

void JoinRequestStep::logTimeOut() {
    logger_->error("time out");
}

GetCurrentGameCommand::GetCurrentGameCommand(inject::Injector& injector)
    : JoinRequestStep(injector, typeid(GetCurrentGameCommand), TIME_OUT_SECONDS) {}

void GetCurrentGameCommand::send(double timeOut) {
    games_->getCurrentGame(model_->tableId(), responder(), timeOut);
}

bool GetCurrentGameCommand::apply(const server::Result& data) {
    const auto* wrapper = data.get<GameContractWrapper>();
    // A reply without a game leaves the model as it is and still counts as success, so the join
    // goes on.
    if (wrapper && wrapper->game) {
        model_->onGameUpdate(wrapper);
    }
    return true;
}

GetTablePlayersCommand::GetTablePlayersCommand(inject::Injector& injector)
    : JoinRequestStep(injector, typeid(GetTablePlayersCommand), TIME_OUT_SECONDS) {}

void GetTablePlayersCommand::send(double timeOut) {
    games_->getTablePlayers(model_->tableId(), responder(), timeOut);
}

bool GetTablePlayersCommand::apply(const server::Result& data) {
    const auto* list = data.get<PokerPlayersContract>();
    if (list && list->players) {
        // The list has to be set first, because the check for the own player below depends on it.
        // The rebuy amount starts at the table's minimum deposit only when the player is in that
        // list.
        model_->setPlayers(*list->players);
        if (model_->mePokerPlayerNotNull()) {
            model_->setAutoReBuyAmount(model_->minDeposit());
        }
    }
    return true;
}

GetGamePotsCommand::GetGamePotsCommand(inject::Injector& injector)
    : JoinRequestStep(injector, typeid(GetGamePotsCommand), TIME_OUT_SECONDS) {}

void GetGamePotsCommand::send(double timeOut) {
    games_->getGamePots(model_->tableId(), responder(), timeOut);
}

bool GetGamePotsCommand::apply(const server::Result& data) {
    const auto* pots = data.get<PotsContractWrapper>();
    // Pots are taken over only when the model has a start date; otherwise they are ignored and the
    // step still succeeds.
    if (pots && pots->tablePots && StringUtil::isTextValid(model_->startDate())) {
        model_->updateGamePots(pots->tablePots);
    }
    return true;
}

// The model is a base class member, so it is already set when the guid is read from it. Without an
// own player the guid stays empty, a case the join's guard keeps out.
GetMePlayerByGuidCommand::GetMePlayerByGuidCommand(inject::Injector& injector)
    : JoinRequestStep(injector, typeid(GetMePlayerByGuidCommand), TIME_OUT_SECONDS),
      actions_(injector.getInstance<IPlayerActionService>()),
      // Taken once: a push may take the own player away before a retry.
      guid_(model_->mePokerPlayerNotNull() ? model_->mePokerPlayer()->globalUserId() : std::string()) {}

// This service answers with raw JSON and its own responder type, so the handlers are wired here
// instead of through responder(). The decoded body then joins the common path at replied().
void GetMePlayerByGuidCommand::send(double timeOut) {
    ActionResponder answer;
    answer.resultHandler = guarded([this](const nlohmann::json& body) {
        records::DecodeReport report;
        // A body that cannot be decoded becomes an empty contract, which apply() turns down as a
        // reply without a player.
        replied(server::Result(
            records::decode<UpdatePokerPlayerContract>(body, report).value_or(UpdatePokerPlayerContract{})));
    });
    answer.errorHandler =
        retryOnError<ActionError>([this](const ActionError& error) { logError(error.toString()); });
    answer.timeOutHandler = retryOnTimeOut([this] { logTimeOut(); });
    // The cast drops any fraction of a second: 2.9 would be sent as 2.
    actions_->getPlayerByGuid(guid_, std::move(answer), static_cast<int>(timeOut));
}

bool GetMePlayerByGuidCommand::apply(const server::Result& data) {
    const auto* update = data.get<UpdatePokerPlayerContract>();
    // Stricter than the other snapshots: the step exists to refresh the own player, so a reply
    // without one is a failure.
    if (!update || !update->player) {
        logger_->error("no player in the reply");
        return false;
    }
    model_->onPlayerUpdate(update);
    return true;
}

FreePlaceStep::FreePlaceStep(inject::Injector& injector)
    : model_(injector.getInstance<PokerGameModel>()),
      actions_(injector.getInstance<IPlayerActionService>()),
      logger_(injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(FreePlaceStep)))) {}

// Only sends the request. The model is not changed here, so the own player can still be present
// when the next guard asks.
void FreePlaceStep::execute() {
    logger_->warn("free place");
    // Nothing awaits the answer.
    actions_->freePlayer(static_cast<std::uint32_t>(model_->tableId()), {});
}

SubscribeOnGameChatCommand::SubscribeOnGameChatCommand(inject::Injector& injector)
    : model_(injector.getInstance<PokerGameModel>()), chat_(injector.tryGetInstance<IBoardChatService>()) {}

void SubscribeOnGameChatCommand::execute() {
    // Without a chat service the step does nothing, and the join can still complete.
    if (chat_) {
        chat_->subscribe(model_->tableId());
    }
}

}  // namespace qx::table
