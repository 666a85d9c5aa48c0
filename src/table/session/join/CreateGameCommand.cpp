/*
 * Builds the ordered steps of joining a table, runs them, and either finishes the setup or undoes
 * it. The constructor only lays out the sequence; execute() announces the model and starts it, and
 * the hooks attach push handlers to the same model as the snapshots arrive. All paths end in
 * dispatchComplete(), which maps the hand events on success or leaves the topic on failure. The
 * free functions at the end make the model before a join and clear it away after a failed one.
 */
#include "table/session/join/CreateGameCommand.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/EndGameCommand.h"
#include "table/model/flow/FinishGameCommand.h"
#include "table/model/flow/GameStartCommand.h"
#include "table/model/flow/InitGameCommand.h"
#include "table/model/flow/InitPokerGameModelCommand.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/flow/RoundCompleteCommand.h"
#include "table/model/flow/RoundStartCommand.h"
#include "table/model/flow/TourneyBlindsStep.h"
#include "table/model/flow/TourneyStartTimeStep.h"
#include "table/model/players/PokerPlayerCodes.h"
#include "table/session/game/IGameService.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/join/JoinSteps.h"
#include "table/session/join/RestoreReservedPlaceCommand.h"
#include "table/session/join/SessionGuards.h"

namespace qx::table {

// The model must already carry its table id, since the id is read here and copied into the first
// step and the hooks. Collaborators fetched with tryGetInstance may be null, and each use of them
// is checked; the others are required.
CreateGameCommand::CreateGameCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      model_(injector.getInstance<PokerGameModel>()),
      games_(injector.getInstance<IGameService>()),
      tourneys_(injector.tryGetInstance<ITourneyService>()),
      user_(injector.getInstance<ISessionUser>()),
      camera_(injector.tryGetInstance<ICameraService>()),
      chatUsers_(injector.tryGetInstance<IBoardChatUsersService>()),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      commandMap_(injector.getInstance<inject::CommandMap>()),
      relaxed_(injector.getInstance<inject::RelaxedEventMap>()),
      direct_(injector.tryGetInstance<inject::DirectCommandMap>()),
      logger_(injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(CreateGameCommand)))) {
    const std::int32_t tableId = model_->tableId();
    // Wraps a check as a function instead of a value. At construction the players are not loaded
    // yet, so a check such as hasMe() evaluated here would answer too early.
    const auto onModel = [this](auto check) { return [this, check](inject::Injector&) { return check(); }; };

    // The payload name "tableId" must match the name SubscribeOnGameCommand asks the injector for.
    // The topic comes first, so the table is already being followed when the snapshots are
    // requested.
    addStep<SubscribeOnGameCommand>()
        .withPayload<std::int32_t>(tableId, "tableId")
        .withHook([this, tableId](const inject::CommandOutcome& outcome) {
            if (!outcome.success || !tourneys_) {
                return;
            }
            if (model_->isTourney()) {
                tourneys_->subscribeOnTourneyStatusTopic();
                tourneys_->addSnGTourneyGameUpdateListeners(tableId, model_);
            }
            // Outside the tourney check on purpose of the flow: ordinary tables get the
            // notification handler too, provided the tourney service exists.
            tourneys_->addGameNotificationHandler();
        });
    // The handlers are attached only after the game snapshot has succeeded, so a push updates a
    // model that has had its snapshot applied.
    addStep<GetCurrentGameCommand>().withPayload<PokerGameModel>(model_).withHook(
        [this, tableId](const inject::CommandOutcome& outcome) {
            if (outcome.success) {
                games_->addGameUpdateListener(tableId, model_);
                games_->addChipsTipListener(model_);
            }
        });
    addStep<GetTablePlayersCommand>().withPayload<PokerGameModel>(model_).withHook(
        [this, tableId](const inject::CommandOutcome& outcome) {
            if (outcome.success) {
                games_->addPlayerUpdateListener(tableId, model_);
                games_->addPlayerCardsUpdateListener(model_);
                games_->addPlayerVideoBannedListener();
            }
        });
    // The own player is known only from the players step above, so the three seat checks have to
    // follow it. They apply to video tables where the player has a seat.
    addStep<CheckVideoBanAndFreePlaceCommand>().withPayload<PokerGameModel>(model_).withGuard(
        onModel([this] { return video() && user_->bannedForVideoBoard() && hasMe(); }));
    addStep<CheckCameraPermissionAndFreePlace>().withPayload<PokerGameModel>(model_).withGuard(
        onModel([this] {
            // A missing camera service counts as no permission. With a status of "denied" this
            // guard passes and the next one does not; with "granted" and no available camera it is
            // the reverse.
            return video() && (!camera_ || camera_->permissionStatus() != ICameraService::GRANTED) && hasMe();
        }));
    addStep<CheckVideoCameraAvailableAndFreePlaceCommand>().withPayload<PokerGameModel>(model_).withGuard(
        onModel([this] {
            return video() && camera_ && camera_->permissionStatus() == ICameraService::GRANTED &&
                   !camera_->isCameraAvailable() && hasMe();
        }));
    addStep<GetGamePotsCommand>().withPayload<PokerGameModel>(model_);
    addStep<GetMePlayerByGuidCommand>().withPayload<PokerGameModel>(model_).withGuard(
        onModel([this] { return hasMe(); }));
    addStep<TourneyStartTimeStep>().withPayload<PokerGameModel>(model_).withGuard(
        onModel([this] { return model_->isTourney(); }));
    addStep<TourneyBlindsStep>().withPayload<PokerGameModel>(model_).withGuard(
        onModel([this] { return model_->isTourney(); }));
    addStep<InitPokerGameModelCommand>().withPayload<PokerGameModel>(model_);
    addStep<InitGameCommand>().withPayload<PokerGameModel>(model_);
    // Chat comes last, so a join that stops at an earlier step never subscribes to it.
    addStep<SubscribeOnGameChatCommand>().withPayload<PokerGameModel>(model_);
}

void CreateGameCommand::execute() {
    logger_->debug("execute id: {0}", model_->tableId());
    // Has to precede the dispatch: this call passes only the event's name, and the model travels
    // with the event sent next. discardFailedJoin() later reads that model back from the
    // remembered event.
    relaxed_->rememberEvent(ApplicationEvent::CREATE_GAME);
    bus_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_GAME, model_);
    SequenceCommand::execute();
}

// Called only when a join succeeds, so a failed join has no hand events to unmap.
void CreateGameCommand::mapHandEvents(inject::CommandMap& map) {
    map.map<GameModelEvent>(std::string(GameModelEvent::GAME_START)).toCommand<GameStartCommand>();
    map.map<GameModelEvent>(std::string(GameModelEvent::ROUND_START)).toCommand<RoundStartCommand>();
    map.map<GameModelEvent>(std::string(GameModelEvent::ROUND_COMPLETE)).toCommand<RoundCompleteCommand>();
    map.map<GameModelEvent>(std::string(GameModelEvent::FINISH_GAME)).toCommand<FinishGameCommand>();
    map.map<GameModelEvent>(std::string(GameModelEvent::END_GAME)).toCommand<EndGameCommand>();
}

// Mirrors mapHandEvents() pair by pair. An event added there needs its line here, or its command
// would stay mapped after the table is left.
void CreateGameCommand::unmapHandEvents(inject::CommandMap& map) {
    map.unmap<GameModelEvent>(std::string(GameModelEvent::GAME_START)).fromCommand<GameStartCommand>();
    map.unmap<GameModelEvent>(std::string(GameModelEvent::ROUND_START)).fromCommand<RoundStartCommand>();
    map.unmap<GameModelEvent>(std::string(GameModelEvent::ROUND_COMPLETE))
        .fromCommand<RoundCompleteCommand>();
    map.unmap<GameModelEvent>(std::string(GameModelEvent::FINISH_GAME)).fromCommand<FinishGameCommand>();
    map.unmap<GameModelEvent>(std::string(GameModelEvent::END_GAME)).fromCommand<EndGameCommand>();
}

// The join's own completion work runs before whoever waits for it moves on.
void CreateGameCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    // A second completion stops here; otherwise it would map the hand events again or undo a join
    // that has already ended.
    if (!isRunning()) {
        return;
    }
    const std::int32_t tableId = model_->tableId();
    if (success) {
        mapHandEvents(*commandMap_);
        model_->setIsAutoReBuy(user_->rebuyOn());
        if (chatUsers_) {
            chatUsers_->getChatBoardUsers(tableId);
        }
        logger_->info("complete id: {0}", tableId);
    } else {
        logger_->warn("fail id: {0}", tableId);
        // Runs whichever step failed. Some handlers may never have been added by then, which is
        // harmless because removing an absent one does nothing.
        games_->unSubscribeOnGameTopic(tableId);
        games_->removeGameListeners(*model_);
    }
    // Checks the seat as the steps left it. A reserved seat starts its restoration before the base
    // class reports completion, so those waiting for the join find it already under way.
    if (success && direct_ && model_->mePokerPlayerNotNull() &&
        model_->mePokerPlayerStatus() == PokerPlayerStatus::RESERVED) {
        direct_->map<RestoreReservedPlaceCommand>().withPayload<PokerGameModel>(model_).execute();
    }
    SequenceCommand::dispatchComplete(success, std::move(data), std::move(error));
}

inject::Injector& rootInjectorOf(inject::Injector& injector) {
    // Climbs until an injector has no parent: from a grandchild that takes two hops, and a root
    // returns itself.
    inject::Injector* root = &injector;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    return *root;
}

PokerGameModelPtr newPokerGameModel(inject::Injector& injector) {
    return rootInjectorOf(injector).instantiate<PokerGameModel>();
}

// The model must not be null, as it is destroyed unconditionally at the end. The event and the
// wrapper are cleared only if they still refer to this model: if A failed while the wrapper
// already holds B, B stays and only A is destroyed.
void discardFailedJoin(inject::Injector& injector, const PokerGameModelPtr& model) {
    auto wrapper = injector.getInstance<PokerGameModelWrapper>();
    auto relaxed = injector.getInstance<inject::RelaxedEventMap>();
    if (const auto* remembered = relaxed->rememberedEvent(ApplicationEvent::CREATE_GAME)) {
        // The pointer refers to data inside the remembered event, so the comparison has to be done
        // before the event is forgotten. It is null when the event carries another type of data.
        const auto* joined = dataOf<PokerGameModelPtr>(*remembered);
        if (joined && *joined == model) {
            relaxed->forgetEvent(ApplicationEvent::CREATE_GAME);
        }
    }
    if (wrapper->pokerGameModel() == model) {
        wrapper->setPokerGameModel(nullptr);
    }
    // Comes last, so neither the remembered event nor the wrapper still offers the model once it
    // is destroyed.
    model->destroy();
}

}  // namespace qx::table
