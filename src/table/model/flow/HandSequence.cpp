/*
 * Runs a hand's steps as one cancellable sequence tied to a table game model. The constructor
 * subscribes to the model's destroy event, and execute queues the subclass's steps before handing
 * over to the base class. Completion, cancel and destruction each end that subscription.
 */
#include "table/model/flow/HandSequence.h"

#include "core/events/EventDataOf.h"
#include "table/model/events/PokerGameEvent.h"

namespace qx::table {

// The payload types are tried in turn; an event with none of them gives null, which the
// HandSequence constructor rejects with an exception.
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
    if (!model_) {
        throw std::invalid_argument("hand event without its table game model");
    }
    destroyListener_ = model_->addEventListener(PokerGameEvent::DESTROY_GAME, [this](events::Event&) {
        stopListening();
        log_->debug("game destroy handler");
        cancel();
    });
}

HandSequence::~HandSequence() {
    stopListening();
}

// Zero means not subscribed, so repeated calls from the handler, cancel and the destructor remove
// the listener once.
void HandSequence::stopListening() {
    if (destroyListener_ != 0) {
        model_->removeEventListener(PokerGameEvent::DESTROY_GAME, destroyListener_);
        destroyListener_ = 0;
    }
}

std::string HandSequence::ids() const {
    return "gameId: " + std::to_string(model_->gameId()) +
           ", tableId: " + std::to_string(model_->tableNotNull() ? model_->tableId() : 0);
}

void HandSequence::execute() {
    // Queued here and not in the constructor, where the subclass's override could not be reached
    // yet.
    addSteps();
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

}  // namespace qx::table
