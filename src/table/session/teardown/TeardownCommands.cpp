/*
 * Leaves a table in three commands. The destroy command runs the unsubscribe step and, unless told
 * otherwise, the seat release, both on the same game model, and destroys that model when the
 * sequence completes. The back command is separate: it uses the recorded entry point to reopen a
 * popup. Video, tourney and popup services are optional and are skipped when not mapped.
 */
#include "table/session/teardown/TeardownCommands.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/session/game/IGameService.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/join/CreateGameCommand.h"
#include "table/session/seat/LeavePlaceCommand.h"
#include "table/session/teardown/EntryPointValues.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::table {

DestroyCurrentPokerGameCommand::DestroyCurrentPokerGameCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::RunEveryStep),
      wrapper_(injector.getInstance<PokerGameModelWrapper>()),
      model_(wrapper_->pokerGameModel()),
      video_(injector.tryGetInstance<ITableVideoService>()),
      relaxed_(injector.getInstance<inject::RelaxedEventMap>()),
      logger_(injector.getInstanceFor<logging::ILogger>(
          inject::InjectionTarget(typeid(DestroyCurrentPokerGameCommand)))) {
    // Video and tourney notifications are already dropped at construction, before execute is
    // called.
    if (video_) {
        video_->destroy();
    }
    if (auto tourneys = injector.tryGetInstance<ITourneyService>()) {
        tourneys->removeOnGameNotification();
    }
    // With no current table no steps are added, yet execute still runs the empty sequence and its
    // completion.
    if (!model_) {
        return;
    }
    addStep<UnSubscribeOnGameUpdateCommand>().withPayload<PokerGameModel>(model_);
    const auto ignore = injector.tryGetInstance<bool>(IGNORE_LEAVE_PLACE);
    // A missing flag counts as false, so the seat is released unless true is mapped. The step
    // comes after unsubscribing, so updates caused by leaving are no longer followed.
    if (!ignore || !*ignore) {
        addStep<LeavePlaceCommand>().withPayload<PokerGameModel>(model_);
    }
}

void DestroyCurrentPokerGameCommand::execute() {
    logger_->info("execute id: {0}", model_ && model_->tableNotNull() ? model_->tableId() : 0);
    if (video_) {
        video_->stopFrameRateSensor();
        video_->removeAllFrames();
    }
    SequenceCommand::execute();
}

void DestroyCurrentPokerGameCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    // Guards against a second completion, which would otherwise destroy the model again.
    if (!isRunning()) {
        return;
    }
    relaxed_->forgetEvent(ApplicationEvent::CREATE_GAME);
    if (model_) {
        model_->destroy();
    }
    // The model is destroyed only now because the steps still needed it. The wrapper is emptied
    // before the base class reports completion, so whoever reacts to that finds no current table.
    wrapper_->setPokerGameModel(nullptr);
    SequenceCommand::dispatchComplete(success, std::move(data), std::move(error));
}

UnSubscribeOnGameUpdateCommand::UnSubscribeOnGameUpdateCommand(inject::Injector& injector)
    : model_(injector.getInstance<PokerGameModel>()),
      games_(injector.getInstance<IGameService>()),
      tourneys_(injector.tryGetInstance<ITourneyService>()),
      commandMap_(injector.getInstance<inject::CommandMap>()) {}

void UnSubscribeOnGameUpdateCommand::execute() {
    CreateGameCommand::unmapHandEvents(*commandMap_);
    // The id falls back to 0 when the model has no table; the game listeners are removed in either
    // case.
    const std::int32_t tableId = model_->tableNotNull() ? model_->tableId() : 0;
    games_->unSubscribeOnGameTopic(tableId);
    games_->removeGameListeners(*model_);
    // isTourney is asked after tableNotNull, so it is never called on a model without a table.
    if (tourneys_ && model_->tableNotNull() && model_->isTourney()) {
        tourneys_->unSubscribeOnTourneyGameUpdate(tableId, model_);
    }
}

BackToEntryPointCommand::BackToEntryPointCommand(inject::Injector& injector)
    : data_(injector.getInstance<EntryGamePointData>()),
      popups_(injector.tryGetInstance<IEntryPointPopups>()),
      me_(injector.tryGetInstance<UserApplicationModel>()) {}

void BackToEntryPointCommand::execute() {
    // Points into data_, as the popup reference below does, so clear must stay after their last
    // use.
    const auto* values = data_->payload.get<EntryPointValues>();
    if (popups_ && values) {
        const std::string& popup = data_->popup;
        if (popup == EntryPopups::QUICK_GAME && values->room) {
            popups_->showPopup(popup, EntryPointValues{values->room, std::nullopt, nullptr, std::nullopt});
        } else if (popup == EntryPopups::QUICK_GAME_TABLES && values->room && values->tableCriteria) {
            popups_->showPopup(popup,
                               EntryPointValues{values->room, values->tableCriteria, nullptr, std::nullopt});
        } else if (popup == EntryPopups::USER_PROFILE && values->user) {
            // A recorded user wins over openPage: with both set, that user's profile opens and the
            // page is dropped. With just openPage, the own user's profile opens on that page.
            popups_->showPopup(popup, EntryPointValues{nullptr, std::nullopt, values->user, std::nullopt});
        } else if (popup == EntryPopups::USER_PROFILE && values->openPage) {
            popups_->showPopup(popup, EntryPointValues{nullptr, std::nullopt, me_, values->openPage});
        }
    }
    data_->clear();
}

}  // namespace qx::table
