/*
 * Runs the way out of a table as a chain of asynchronous steps, and holds a smaller command that
 * frees the player's seat by a server lookup. LeaveGameCommand gathers what it needs in its
 * constructor, queues the steps in execute() and lets each step's done callback start the next
 * through runStep(). finish() then undoes the key block, the transition and the unmapping before
 * it reports the joint result.
 */
#include "table/session/leave/LeaveGameCommand.h"

#include "base/ApplicationEvent.h"
#include "base/TransitionEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/inject/CommandMap.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/flow/TableServices.h"
#include "table/model/players/IPokerUserService.h"
#include "table/session/leave/DeactivateGameListener.h"
#include "table/session/leave/LeaveNeighbours.h"

namespace qx::table {

// A missing wrapper counts as no current table, so the check also works where none is mapped.
bool needCurrentPokerGame(inject::Injector& injector) {
    const auto wrapper = injector.tryGetInstance<PokerGameModelWrapper>();
    return wrapper && wrapper->pokerGameModel() != nullptr;
}

// Part of the leaving happens on construction: the background timer is stopped, popups are closed
// and the event's mapping is taken out. A built command must therefore be executed, since finish()
// is what puts the mapping back.
LeaveGameCommand::LeaveGameCommand(inject::Injector& injector)
    : bus_(injector.getInstance<IQXEventDispatcher>()),
      keys_(injector.tryGetInstance<PriorityKeyDownEventDispatcher>()),
      sng_(injector.getInstance<ISnGLeaving>()),
      destroy_(injector.getInstance<IDestroyCurrentPokerGame>()),
      lobby_(injector.getInstance<ICreateLobby>()),
      back_(injector.getInstance<IBackToEntryPoint>()),
      rateUs_(injector.getInstance<IRateUs>()),
      log_(injector.getInstance<logging::ILogger>()) {
    injector.getInstance<IDeactivateGameListener>()->stop();
    sng_->closePopupsButFinishSnG();
    if (const auto event = injector.tryGetInstance<events::Event>()) {
        putBack_ = injector.getInstance<inject::CommandMap>()->takeOut<LeaveGameCommand>(*event);
    }
    // Model and entry point are kept from here on, because the last step still needs the entry
    // point after the table has been torn down.
    if (const auto wrapper = injector.tryGetInstance<PokerGameModelWrapper>()) {
        model_ = wrapper->pokerGameModel();
    }
    if (model_) {
        entryPoint_ = model_->entryPointData();
    }
}

LeaveGameCommand::~LeaveGameCommand() = default;

void LeaveGameCommand::execute() {
    if (keys_) {
        keys_->setStopPropagation(true);
    }
    TransitionEvent show{TransitionEvent::SHOW_TRANSITION};
    bus_->dispatchEvent(show);
    const auto model = model_;
    // This step is queued ahead of the teardown and only during a tournament, so the step numbers
    // in the log shift: the teardown is step 1 with it and step 0 without.
    if (sng_->isTourneyAvailable() && model) {
        steps_.push_back([this, model](StepDone done) { sng_->destroySngGameTable(model, std::move(done)); });
    }
    steps_.push_back([this](StepDone done) { destroy_->destroyCurrentPokerGame(std::move(done)); });
    steps_.push_back([this](StepDone done) { lobby_->createLobby(std::move(done)); });
    if (entryPoint_) {
        steps_.push_back([this](StepDone done) {
            back_->backToEntryPoint(*entryPoint_);
            done(true);
        });
    }
    runStep(0);
}

// A failed step is logged and remembered but does not stop the chain. If step 0 of three fails,
// steps 1 and 2 still run and the command completes with false.
void LeaveGameCommand::runStep(std::size_t index) {
    if (index >= steps_.size()) {
        finish();
        return;
    }
    steps_[index](guarded([this, index](bool success) {
        if (!success) {
            log_->error("leave step {0} failed", index);
            allSucceeded_ = false;
        }
        runStep(index + 1);
    }));
}

void LeaveGameCommand::finish() {
    TransitionEvent hide{TransitionEvent::HIDE_TRANSITION};
    bus_->dispatchEvent(hide);
    if (keys_) {
        keys_->setStopPropagation(false);
    }
    if (putBack_) {
        putBack_();
        putBack_ = nullptr;
    }
    // The flag is cleared before the popup opens. This comes after the transition is hidden and
    // the keys are released.
    if (rateUs_->checkShowByPokerLevel()) {
        rateUs_->setIsShowRateUs(false);
        rateUs_->openRateUsPopup();
    }
    dispatchComplete(allSucceeded_);
}

ForceLeavePlace::ForceLeavePlace(inject::Injector& injector)
    : lookup_(injector.getInstance<IGetMyCurrentTable>()),
      actions_(injector.getInstance<IPlayerActionService>()),
      users_(injector.getInstance<IPokerUserService>()) {}

// Success means that the server named a table for the player; it does not tell how freeing the
// seat went. Without a table nothing is freed and the command completes with false.
void ForceLeavePlace::execute() {
    lookup_->getMyCurrentTable(users_->applicationGlobalUserId(), guarded([this](std::optional<int> tableId) {
                                   if (tableId) {
                                       actions_->freePlayer(static_cast<std::uint32_t>(*tableId), {});
                                   }
                                   dispatchComplete(tableId.has_value());
                               }));
}

}  // namespace qx::table
