/*
 * Holds the steps of taking a seat: reserving the place, asking for the buy-in, sitting down,
 * freeing the player and checking the reservation. They share one SeatTaking, which supplies the
 * place and table and receives the buy-in amount, so the buy-in must be known before
 * TakePlayerCommand runs. The awaited requests have a common execute that builds the responder and
 * leaves the actual call to each class's send.
 */
#include "table/session/seat/SeatCommands.h"

#include <cmath>

#include "core/errors/ArgumentError.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"
#include "table/model/players/IPokerUserService.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/popups/BuyInAnswer.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"

namespace qx::table {

namespace {
constexpr const char* kErrorIcon = "prompt_iconError";
}

SeatStep::SeatStep(inject::Injector& injector)
    : seat_(injector.getInstance<SeatTaking>()),
      actions_(injector.getInstance<IPlayerActionService>()),
      log_(injector.getInstance<logging::ILogger>()) {}

// Throws instead of completing with false, so a bad index never reaches the server.
void SeatStep::requireValidPlace() const {
    if (!PlacesModel::isValidPlaceIndex(seat_->placeIndex)) {
        throw ArgumentError("Place index is not valid: " + std::to_string(seat_->placeIndex));
    }
}

// The result completes the step with true, an error or time-out with false. Derived classes that
// check their input first do so in their own execute and then call this one.
void AwaitedSeatRequest::execute() {
    ActionResponder responder;
    responder.resultHandler = guarded([this](const nlohmann::json&) {
        log_->info("{0} complete, tableId: {1}", name(), seat_->tableId);
        dispatchComplete(true);
    });
    responder.errorHandler = guarded([this](const ActionError& error) {
        log_->error("{0} error, tableId: {1}, {2}", name(), seat_->tableId, error.toString());
        dispatchComplete(false);
    });
    responder.timeOutHandler = guarded([this] {
        log_->error("{0} time out, tableId: {1}", name(), seat_->tableId);
        dispatchComplete(false);
    });
    send(std::move(responder));
}

void ReservePlaceCommand::execute() {
    requireValidPlace();
    ActionResponder responder;
    // The handlers hold the logger and not the command, which completes below without waiting and
    // may be gone when the answer comes.
    auto log = log_;
    responder.resultHandler = [log](const nlohmann::json&) { log->info("reservePlayer complete"); };
    responder.errorHandler = [log](const ActionError& e) {
        log->error("reservePlayer error, {0}", e.toString());
    };
    responder.timeOutHandler = [log] { log->error("reservePlayer time out"); };
    actions_->reservePlayer(seat_->placeIndex, seat_->tableId, std::move(responder));
    // The reservation's outcome is only logged here and does not affect the sequence.
    dispatchComplete(true);
}

BuyInCommand::BuyInCommand(inject::Injector& injector)
    : SeatStep(injector),
      answer_(std::make_unique<BuyInAnswer>(injector.getInstance<IQXEventDispatcher>(),
                                            injector.getInstance<theme::PopupManager>())) {}

// Defined here, where BuyInAnswer is a complete type, as unique_ptr needs to delete it.
BuyInCommand::~BuyInCommand() = default;

void BuyInCommand::execute() {
    answer_->ask({}, guarded([this](double amount) {
                     // Stored before completing, since the next steps read the amount from the
                     // shared seat.
                     seat_->buyIn = amount;
                     log_->info("buy-in: {0}", amount);
                     dispatchComplete(true);
                 }));
}

void BuyInCommand::cancel() {
    // The pending question is stopped before the command itself is cancelled.
    answer_->stop();
    SeatStep::cancel();
}

void ReservePlaceCommandAsync::execute() {
    requireValidPlace();
    AwaitedSeatRequest::execute();
}

void ReservePlaceCommandAsync::send(ActionResponder responder) {
    actions_->reservePlayer(seat_->placeIndex, seat_->tableId, std::move(responder));
}

void TakePlayerCommand::execute() {
    // Written as a negation so that NaN is refused along with 0 and negative amounts.
    if (!(seat_->buyIn > 0)) {
        throw ArgumentError("BuyIn amount is invalid: " + StringUtil::numberText(seat_->buyIn));
    }
    AwaitedSeatRequest::execute();
}

void TakePlayerCommand::send(ActionResponder responder) {
    actions_->takePlayer(static_cast<std::uint32_t>(seat_->tableId), seat_->buyIn, std::move(responder));
}

void FreePlayerCommand::send(ActionResponder responder) {
    actions_->freePlayer(static_cast<std::uint32_t>(seat_->tableId), std::move(responder));
}

CheckPlaceReservedCommand::CheckPlaceReservedCommand(inject::Injector& injector)
    : SeatStep(injector),
      prompts_(injector.getInstance<theme::IPromptManager>()),
      users_(injector.getInstance<IPokerUserService>()),
      texts_(injector.tryGetInstance<locale::ILocaleUtil>()) {}

void CheckPlaceReservedCommand::execute() {
    const PlaceModel& place = seat_->model->getPlaceByIndex(seat_->placeIndex);
    const char* key = nullptr;
    // A place that is still free was not reserved, and one held by another user is busy. The
    // player's own place gives no prompt, nor does a taken place without a player model.
    if (place.isFree()) {
        key = "Errors.errorTakePlace";
    } else if (const auto occupant = place.pokerPlayerModel();
               occupant && !users_->isApplicationGlobalUserId(occupant->globalUserId())) {
        key = "Errors.errorBusyPlace";
    }
    if (key != nullptr) {
        log_->warn("{0}, index: {1}", key, seat_->placeIndex);
        // Without a locale service the prompt shows the key itself.
        prompts_->showPrompt(texts_ ? texts_->getPhrase(key) : key, kErrorIcon);
    }
    // The step succeeds even after a prompt: it informs the player and does not stop the sequence.
    dispatchComplete(true);
}

}  // namespace qx::table
