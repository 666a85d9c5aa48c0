/*
 * Runs the taking of one seat as a sequence of guarded steps that share a single SeatTaking
 * record. The constructor reads the seat and game model from the event, and execute queues the
 * steps and hands them to the base sequence. The buy-in step writes its amount into the shared
 * record, and the guards of the later steps read it there to choose between taking the seat and
 * freeing it. The cleanup on completion and the cancelling on destroy_game both put the event
 * mapping back.
 */
#include "table/session/seat/TakePlaceCommand.h"

#include "core/events/EventDataOf.h"
#include "platform/inject/CommandMap.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/model/players/PokerPlayerCodes.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/seat/TakePlaceData.h"

namespace qx::table {

namespace {
// Asked last: it shows the coming tourney when it refuses.
bool tourneyIsNotComing(inject::Injector& injector) {
    return injector.getInstance<ITakePlaceIsTourneyComingGuard>()->approve();
}
}  // namespace

TakePlaceCommand::TakePlaceCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep),
      actions_(injector.getInstance<IPlayerActionService>()),
      log_(injector.getInstance<logging::ILogger>()) {
    const auto event = injector.tryGetInstance<events::Event>();
    // Without seat data or a game model seat_ stays null and the mapping is left alone; execute
    // then completes with failure.
    const auto* data = event ? dataOf<TakePlaceData>(*event) : nullptr;
    if (data == nullptr || !data->pokerGameModel) {
        return;
    }
    // Only a tap-started seat-taking locks out further taps.
    if (event->type() == GameEvent::ON_TAKE_PLACE) {
        putBack_ = injector.getInstance<inject::CommandMap>()->takeOut<TakePlaceCommand>(*event);
    }
    seat_ = std::make_shared<SeatTaking>(
        SeatTaking{data->placeIndex, data->pokerGameModel->tableId(), data->pokerGameModel, 0});
    destroyListener_ =
        events::ScopedListener(*seat_->model, PokerGameEvent::DESTROY_GAME, [this](events::Event&) {
            log_->info("destroy_game while taking seat {0}: cancelled", seat_->placeIndex);
            putBackMapping();
            destroyListener_.reset();
            cancel();
        });
}

TakePlaceCommand::~TakePlaceCommand() = default;

void TakePlaceCommand::execute() {
    if (!seat_) {
        log_->error("no seat or game model to take");
        dispatchComplete(false);
        return;
    }
    // The guards hold the shared record by pointer, so they see the amount written after this
    // point; a copy taken here would keep buyIn at 0.
    const auto seat = seat_;
    const auto buyInTaken = [seat](inject::Injector&) { return seat->buyIn > 0; };
    addStep<ReservePlaceCommand>().withPayload(seat);
    addStep<BuyInCommand>().withPayload(seat);
    addStep<ReservePlaceCommandAsync>()
        .withPayload(seat)
        .withGuard(buyInTaken)
        .withGuard(
            [seat](inject::Injector&) { return seat->model->getPlaceByIndex(seat->placeIndex).isFree(); })
        .withGuard(tourneyIsNotComing);
    addStep<TakePlayerCommand>()
        .withPayload(seat)
        .withGuard([this](inject::Injector&) { return ownRecordIsReserved(); })
        .withGuard(buyInTaken)
        .withGuard(tourneyIsNotComing);
    // The exact opposite of buyInTaken, NaN included: a buy-in of 0 runs this step, while one of
    // 500 skips it and lets the final check run.
    addStep<FreePlayerCommand>().withPayload(seat).withGuard(
        [seat](inject::Injector&) { return !(seat->buyIn > 0); });
    addStep<CheckPlaceReservedCommand>().withPayload(seat).withGuard(buyInTaken);
    registerCompleteCallback([this](const inject::CommandOutcome&) { finishSeatTaking(); });
    SequenceCommand::execute();
}

bool TakePlaceCommand::ownRecordIsReserved() const {
    const auto& me = seat_->model->mePokerPlayer();
    return me && me->status() == PokerPlayerStatus::RESERVED;
}

void TakePlaceCommand::finishSeatTaking() {
    destroyListener_.reset();
    seat_->model->setDelayReBuyAmount(0);
    // The server keeps no reservation for a player who did not get the seat.
    if (!seat_->model->mePokerPlayer()) {
        actions_->freePlayer(static_cast<std::uint32_t>(seat_->tableId), {});
    }
    putBackMapping();
}

// Moving the function out first makes a second call do nothing, so the destroy listener and the
// completion may both come here.
void TakePlaceCommand::putBackMapping() {
    if (putBack_) {
        const auto putBack = std::move(putBack_);
        putBack_ = nullptr;
        putBack();
    }
}

}  // namespace qx::table
