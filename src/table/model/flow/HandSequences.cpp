/*
 * Builds the step sequences that take a table from its first drawing through hand start, rounds
 * and finish to hand end. Each sequence gets its model from the injected event or, on table entry,
 * from the injector itself, then queues steps whose guards read the model only when their turn
 * comes. Pots and refunds travel in the event alone, so constructors copy or apply them before any
 * step runs. Work that must follow the last step sits in the completed overrides.
 */
#include "table/model/flow/HandSequences.h"

#include "core/events/EventDataOf.h"
#include "platform/inject/DirectCommandMap.h"
#include "table/model/enums/GameEnums.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/flow/HandFlowSteps.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/flow/TableServices.h"

namespace qx::table {

// Start events carry the model itself, while completion and finish events carry it as a field of
// their data; anything else gives null.
PokerGameModelPtr modelOfHandEvent(inject::Injector& injector) {
    const auto event = injector.getInstance<events::Event>();
    if (const auto* model = dataOf<PokerGameModelPtr>(*event)) {
        return *model;
    }
    if (const auto* data = dataOf<RoundCompleteData>(*event)) {
        return data->pokerGameModel;
    }
    if (const auto* data = dataOf<FinishGameData>(*event)) {
        return data->pokerGameModel;
    }
    return nullptr;
}

HandSequence::HandSequence(inject::Injector& injector, PokerGameModelPtr model)
    : SequenceCommand(injector, Mode::RunEveryStep),
      model_(std::move(model)),
      log_(injector.getInstance<logging::ILogger>()) {
    // Checked before subscribing, because the listener and the later methods use the model without
    // a null test.
    if (!model_) {
        throw std::invalid_argument("hand event without its table game model");
    }
    // The handler captures this, so the subscription must not outlive the sequence. It is dropped
    // first, and the stopListening call inside cancel then finds nothing left to remove.
    destroyListener_ = model_->addEventListener(PokerGameEvent::DESTROY_GAME, [this](events::Event&) {
        stopListening();
        log_->debug("game destroy handler");
        cancel();
    });
}

HandSequence::~HandSequence() {
    stopListening();
}

void HandSequence::stopListening() {
    // A listener id of 0 stands for no subscription, which makes this method harmless to call
    // twice.
    if (destroyListener_ != 0) {
        model_->removeEventListener(PokerGameEvent::DESTROY_GAME, destroyListener_);
        destroyListener_ = 0;
    }
}

std::string HandSequence::ids() const {
    // The table id is logged as 0 when the model has no table.
    return "gameId: " + std::to_string(model_->gameId()) +
           ", tableId: " + std::to_string(model_->tableNotNull() ? model_->tableId() : 0);
}

void HandSequence::execute() {
    addSteps();
    // Registered before the run starts, since steps can finish inside the execute call itself. The
    // subclass's completed runs first, while the destroy listener is still in place.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        completed(outcome);
        stopListening();
    });
    SequenceCommand::execute();
}

void HandSequence::cancel() {
    stopListening();
    SequenceCommand::cancel();
}

void HandSequence::completed(const inject::CommandOutcome&) {
    log_->debug("complete, " + ids());
}

GameStartCommand::GameStartCommand(inject::Injector& injector)
    : HandSequence(injector, modelOfHandEvent(injector)) {
    // Set at construction, so the tourney status is already in place when the first step runs.
    if (model_->tableNotNull() && model_->isTourney()) {
        model_->setTourneyStatus("TOURNEY_STARTED");
    }
}

void GameStartCommand::addSteps() {
    log_->debug("execute, " + ids());
    addTableStep<ClearBeforeStartGameCommand>();
    addTableStep<UpdateGameDealerCommand>();
    // Own cards are requested only when the own player exists and holds an invalid cards model.
    // The step stands before dealing and the best hand, which come after the cards have been asked
    // for.
    addTableStep<GetMePlayerCardsCommand>().withGuard(modelGuard([](PokerGameModel& m) {
        return m.mePokerPlayerNotNull() && m.isMePokerPlayerHasInvalidCardsModel();
    }));
    addTableStep<DistributePocketCardsCommand>();
    addTableStep<ShowComboCommand>().withGuard(
        modelGuard([](PokerGameModel& m) { return m.mePokerPlayerIsParticipant(); }));
    addTableStep<TourneyBlindsStep>().withGuard(modelGuard([](PokerGameModel& m) { return m.isTourney(); }));
    // NaN marks a start time that is not known; it never equals itself, so isnan is needed instead
    // of a comparison.
    addTableStep<TourneyStartTimeStep>().withGuard(
        modelGuard([](PokerGameModel& m) { return m.isTourney() && std::isnan(m.tourneyStartDateTime()); }));
}

RoundStartCommand::RoundStartCommand(inject::Injector& injector)
    : HandSequence(injector, modelOfHandEvent(injector)) {}

void RoundStartCommand::addSteps() {
    log_->debug("execute, " + ids() + ", round: " + model_->currentRound());
    // The board is laid before the best hand is named, and with animate set the sequence waits for
    // the board's answer in between.
    addTableStep<PutBoardCardsCommand>()
        .withPayload<bool>(true, "animate")
        .withGuard(modelGuard([](PokerGameModel& m) { return m.updateCardsRequired(); }));
    addTableStep<ShowComboCommand>().withGuard(
        modelGuard([](PokerGameModel& m) { return m.mePokerPlayerIsParticipant(); }));
}

void RoundStartCommand::completed(const inject::CommandOutcome&) {
    log_->debug("complete, " + ids() + ", round: " + model_->currentRound());
}

RoundCompleteCommand::RoundCompleteCommand(inject::Injector& injector)
    : HandSequence(injector, modelOfHandEvent(injector)) {
    // With event data of another type both members stay empty, so no pots are placed and no refund
    // step is queued.
    if (const auto* data = dataOf<RoundCompleteData>(*injector.getInstance<events::Event>())) {
        pots_ = data->pots;
        refund_ = data->refund;
    }
}

void RoundCompleteCommand::addSteps() {
    log_->debug("execute, " + ids());
    // One bet above zero is enough: bets of 0, 0 and 20 run the step, while all zeros skip it.
    addTableStep<CollectBetsCommand>().withGuard(modelGuard([](PokerGameModel& m) {
        for (const auto& p : m.pokerPlayers()) {
            if (p->bet() > 0) {
                return true;
            }
        }
        return false;
    }));
    // Runs when the event brings a pot that is new or changed. With pots 1 and 2 known, an event
    // with pot 2 unchanged and a pot 3 runs the step because of 3; pot 2 alone would skip it. The
    // guard holds its own copies of the model and pots pointers.
    addTableStep<PutGeneralPotsCommand>()
        .withPayload<bool>(true, "animate")
        .withGuard([model = model_, pots = pots_](inject::Injector&) {
            if (!pots) {
                return false;
            }
            for (const auto& pot : *pots) {
                if (!model->potsModel().hasPotById(pot.id) || model->potsModel().updateNeeded(pot)) {
                    return true;
                }
            }
            return false;
        });
    // Decided while queueing and not by a guard, because building the payload already dereferences
    // the refund.
    if (refund_) {
        addTableStep<RefundChipsCommand>().withPayload<PotContract>(*refund_, "refund");
    }
}

FinishGameCommand::FinishGameCommand(inject::Injector& injector)
    : HandSequence(injector, modelOfHandEvent(injector)) {
    // The reward pots go into the pots model here, ahead of the steps, because the croupier guard
    // below reads that model at its turn.
    if (const auto* data = dataOf<FinishGameData>(*injector.getInstance<events::Event>());
        data && data->pots) {
        model_->potsModel().updateRewardPots(*data->pots);
    }
}

void FinishGameCommand::addSteps() {
    log_->debug("execute, " + ids());
    // Awards are played only for a showdown whose end date is still empty; the card refund at the
    // end has no such condition.
    addTableStep<RewardPlayersCommand>().withGuard(modelGuard(
        [](PokerGameModel& m) { return m.currentRound() == RoundTypes::SHOWDOWN && m.endDate().empty(); }));
    addTableStep<RefundPotToCroupierCommand>().withGuard(modelGuard(
        [](PokerGameModel& m) { return m.potsModel().isAtLeastOneRefundPotToCroupierAvailable(); }));
    addTableStep<RefundCardsCommand>();
}

EndGameCommand::EndGameCommand(inject::Injector& injector)
    : HandSequence(injector, modelOfHandEvent(injector)),
      currency_(injector.getInstance<ICurrencyService>()),
      services_(injector.getInstance<IHandFlowServices>()) {}

void EndGameCommand::addSteps() {
    log_->debug("execute, " + ids());
    addTableStep<ClearGameCommand>();
}

void EndGameCommand::completed(const inject::CommandOutcome&) {
    // Read once, so the chips check and the rebuy below judge the same seat state.
    const bool sits = model_->mePokerPlayerIsSitting();
    // Both balances count together: with a minimum of 100, balances of 60 and 30 make 90 and send
    // the event, while 60 and 40 do not.
    if (sits &&
        model_->mePokerPlayerCommonBalance() + model_->mePokerPlayerBalance() < PokerGameModel::MIN_DEPOSIT) {
        log_->debug(
            "SendNotEnoughChipsEvent, mePokerPlayerCommonBalance: {0}, mePokerPlayerBalance: {1}. End "
            "game...",
            model_->mePokerPlayerCommonBalance(), model_->mePokerPlayerBalance());
        currency_->trySendNotEnoughChipsEvent("not_enough_chips");
    }
    log_->debug("complete, " + ids());
    // Independent of the chips check, so a seated player short of chips at a regular table gets
    // both calls. The statistics are requested whether or not the user sits.
    if (sits && model_->tableNotNull() && model_->isRegular()) {
        services_->reBuy(model_);
    }
    services_->getUserStatistics();
}

InitPokerGameModelCommand::InitPokerGameModelCommand(inject::Injector& injector)
    : model_(injector.getInstance<PokerGameModel>()),
      wrapper_(injector.getInstance<PokerGameModelWrapper>()),
      log_(injector.getInstance<logging::ILogger>()) {}

// The wrapper ignores a model it already holds, so running this twice with one model announces it
// once.
void InitPokerGameModelCommand::execute() {
    log_->debug("execute");
    wrapper_->setPokerGameModel(model_);
}

// The model is injected directly, as table entry has no hand event to take it from.
InitGameCommand::InitGameCommand(inject::Injector& injector)
    : HandSequence(injector, injector.getInstance<PokerGameModel>()),
      services_(injector.getInstance<IHandFlowServices>()) {}

void InitGameCommand::execute() {
    log_->debug("execute id: {0}", model_->tableId());
    HandSequence::execute();
}

void InitGameCommand::addSteps() {
    addTableStep<PrepareVideoServiceStep>().withGuard(
        modelGuard([](PokerGameModel& m) { return m.videoTable(); }));
    addTableStep<InitPlayersCommand>();
    addTableStep<UpdateGameDealerCommand>();
    // Pots and board are drawn without animation here, so the board step finishes within its own
    // execute instead of waiting for an answer.
    addTableStep<PutGeneralPotsCommand>()
        .withPayload<bool>(false, "animate")
        .withGuard(modelGuard([](PokerGameModel& m) { return !m.game().pots()->empty(); }));
    addTableStep<PutBoardCardsCommand>()
        .withPayload<bool>(false, "animate")
        .withGuard(modelGuard([](PokerGameModel& m) { return m.updateCardsRequired(); }));
    addTableStep<ShowComboCommand>().withGuard(
        modelGuard([](PokerGameModel& m) { return m.mePokerPlayerIsParticipant(); }));
    addTableStep<CheckConnectionStatusStep>().withGuard(modelGuard(
        [](PokerGameModel& m) { return m.videoTable() && m.isRegular() && m.mePokerPlayerIsSitting(); }));
}

void InitGameCommand::completed(const inject::CommandOutcome& outcome) {
    const int id = model_->tableNotNull() ? model_->tableId() : 0;
    // A failed outcome ends here, with neither awards nor the deactivate watch.
    if (!outcome.success) {
        log_->warn("fail id: {0}", id);
        return;
    }
    // Covers entering a table in the middle of a showdown. The awards run as a separate command,
    // since this sequence has no steps left; without a command map they are skipped, and the watch
    // still starts.
    if (model_->roundEnd() && model_->currentRound() == RoundTypes::SHOWDOWN && model_->endDate().empty()) {
        if (auto direct = injector().tryGetInstance<inject::DirectCommandMap>()) {
            direct->map<RewardPlayersCommand>().withPayload<PokerGameModel>(model_).execute();
        }
    }
    services_->startDeactivateWatch(5);
    log_->info("complete id: {0}", id);
}

}  // namespace qx::table
