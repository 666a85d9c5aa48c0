/*
 * Fills the injector with what a table session needs, then binds the commands and popup mediators
 * that work on it. The classes at the top are thin adapters: each stands behind an interface of
 * the table code and passes the call to a command map, a popup manager, a guard or a key
 * dispatcher taken from the injector. mapTableSessionWiring runs three groups of mappings first,
 * then the session's own mapping, and last the player's action, the remembered event and the two
 * buying popups. The start-up restore and the friends' subscription are separate calls, so a run
 * can leave them out.
 */
#include "app/wiring/TableSessionWiring.h"

#include <any>
#include <optional>

#include "app/startup/StartupSteps.h"
#include "app/wiring/MadeOnce.h"
#include "app/wiring/TourneyWiring.h"
#include "app/wiring/VideoWiring.h"
#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "core/time/DelayedCall.h"
#include "core/utils/Random.h"
#include "device/SettingsManager.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/runtime/IRuntime.h"
#include "platform/storage/Amf3.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "server/providers/IGameProvider.h"
#include "table/model/cards/ICardsFactory.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/DoPlayerActionCommand.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/flow/TableServices.h"
#include "table/model/pots/PotModel.h"
#include "table/scene/seat/SeatPopups.h"
#include "table/session/actions/PlayerActionService.h"
#include "table/session/actions/SessionAdapters.h"
#include "table/session/actions/SessionCommandsConfig.h"
#include "table/session/actions/SessionHandFlowServices.h"
#include "table/session/actions/SessionNeighbours.h"
#include "table/session/away/AwayCommands.h"
#include "table/session/criteria/StoredTableCriteria.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EntryCommands.h"
#include "table/session/entry/TableSessionMappings.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/join/SessionGuards.h"
#include "table/session/leave/DeactivateGameListener.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "table/session/popups/PopupBuyInView.h"
#include "table/session/popups/PopupBuyInViewMediator.h"
#include "table/session/popups/PopupRebuyView.h"
#include "table/session/popups/PopupRebuyViewMediator.h"
#include "table/session/restore/RestoreCommands.h"
#include "table/session/rooms/FriendTablesRefresh.h"
#include "table/session/table/TableFactory.h"
#include "table/session/table/TableModel.h"
#include "table/session/teardown/TeardownCommands.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::app {

namespace {

// The leaving flow's steps, run as the session's own commands.
class SessionLeaveSteps final : public table::IDestroyCurrentPokerGame,
                                public table::IBackToEntryPoint,
                                public table::IGetMyCurrentTable {
public:
    explicit SessionLeaveSteps(inject::Injector& injector)
        : commands_(injector.getInstance<inject::DirectCommandMap>()) {}

    // The caller learns only whether the command succeeded; any data in the outcome is dropped.
    // The callback is moved into the command's completion, so it is answered from there and not by
    // this method.
    void destroyCurrentPokerGame(table::StepDone done) override {
        commands_->map<table::DestroyCurrentPokerGameCommand>()
            .withCompleteCallback(
                [done = std::move(done)](const inject::CommandOutcome& outcome) { done(outcome.success); })
            .execute();
    }
    // The data is copied into an object of its own, so the caller's reference need not outlive the
    // call. No completion callback is set: the caller gets no word of how the command ended.
    void backToEntryPoint(const table::EntryGamePointData& data) override {
        commands_->map<table::BackToEntryPointCommand>()
            .withPayload<table::EntryGamePointData>(std::make_shared<table::EntryGamePointData>(data))
            .execute();
    }
    // The guid travels as a payload named "guid", since a bare string type would not tell the
    // command which string it receives.
    void getMyCurrentTable(const std::string& guid, std::function<void(std::optional<int>)> done) override {
        commands_->map<table::GetMyCurrentTableCommand>()
            .withPayload<std::string>(guid, "guid")
            .withCompleteCallback([done = std::move(done)](const inject::CommandOutcome& outcome) {
                // The pointer form of any_cast gives null when the outcome holds nothing or
                // another type, where the reference form would throw.
                const auto* table = std::any_cast<std::optional<table::TableContract>>(&outcome.data);
                // Three things must hold before an id is passed on: the command succeeded, the
                // data has the expected type, and the optional inside it is filled. A success with
                // a contract of id 7 answers 7; a success with an empty optional answers nullopt,
                // just as a failure does.
                done(outcome.success && table && *table ? std::optional<int>((*table)->id) : std::nullopt);
            })
            .execute();
    }

private:
    std::shared_ptr<inject::DirectCommandMap> commands_;
};

// The seat-taking's camera check is the join's guard of the current table.
class SeatCameraGuard final : public table::INeedCameraGuard {
public:
    explicit SeatCameraGuard(inject::Injector& injector) : injector_(injector) {}
    // The model passed in is ignored. A new guard is built for each question and has only the
    // injector to decide from.
    bool approve(const table::PokerGameModel&) override {
        return table::NeedCameraGuard(injector_).approve();
    }

private:
    // A plain reference: the injector has to outlive this adapter.
    inject::Injector& injector_;
};

// The device keys while an entry runs.
class EntryKeyBlocker final : public table::IKeyDownBlocker {
public:
    explicit EntryKeyBlocker(inject::Injector& injector)
        : keys_(injector.getInstance<PriorityKeyDownEventDispatcher>()) {}
    void setStopPropagation(bool value) override { keys_->setStopPropagation(value); }

private:
    std::shared_ptr<PriorityKeyDownEventDispatcher> keys_;
};

// The chain's end: the session, the video and the tourneys answer every call before it,
// so a call that gets here is a wiring fault, said at error level.
class UnownedHandFlowCalls final : public table::IHandFlowServices {
public:
    explicit UnownedHandFlowCalls(inject::Injector& injector)
        : logger_(injector.getInstance<logging::ILogger>()) {}
    void reBuy(const table::PokerGameModelPtr&) override { unowned("reBuy"); }
    void getUserStatistics() override { unowned("getUserStatistics"); }
    // The calls that carry a callback are answered with false after the log line, so a caller
    // waiting for the answer still gets one.
    void getTourneyBlinds(const table::PokerGameModelPtr&, Done done) override {
        unowned("getTourneyBlinds");
        done(false);
    }
    void getTimeStartTourney(const table::PokerGameModelPtr&, Done done) override {
        unowned("getTimeStartTourney");
        done(false);
    }
    void prepareVideoService(const table::PokerGameModelPtr&) override { unowned("prepareVideoService"); }
    void checkConnectionStatusOnVideoGame(const table::PokerGameModelPtr&) override {
        unowned("checkConnectionStatusOnVideoGame");
    }
    void startDeactivateWatch(double) override { unowned("startDeactivateWatch"); }

private:
    // Logs and returns without throwing, so the hand goes on after a misrouted call.
    void unowned(const char* call) const {
        logger_->error("hand flow call without an owner: {0}", std::string(call));
    }
    logging::LoggerPtr logger_;
};

// A seat's player in the profile's popup.
class SeatProfilePopup final : public table::scene::IUserProfilePopup {
public:
    explicit SeatProfilePopup(inject::Injector& injector)
        : popups_(injector.getInstance<theme::PopupManager>()) {}
    // Opens nothing when the user is null or is not a UserBaseModel: the cast gives null in both
    // cases, and the popup's data needs the concrete model.
    void showUserProfile(const std::shared_ptr<table::IUserBaseModel>& user) override {
        if (auto model = std::dynamic_pointer_cast<UserBaseModel>(user)) {
            popups_->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                               profile::UserProfilePopupData{std::move(model), std::nullopt});
        }
    }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

// The market's exchange page; the market is mapped after the session, so it is read at the call.
class SeatMarketExchange final : public table::scene::IMarketExchange {
public:
    explicit SeatMarketExchange(inject::Injector& injector) : injector_(injector) {}
    void showExchange(int currencyId) override {
        injector_.getInstance<qx::IMarketView>()->showExchange(currencyId);
    }

private:
    inject::Injector& injector_;
};

void mapTableModelParts(inject::Injector& injector) {
    injector.map<table::PokerGameModelWrapper>().toSingleton();
    // The interface has no object of its own. UserService is looked up when somebody asks, so it
    // need not be mapped yet, and its own mapping decides which instance comes back.
    injector.map<table::IPokerUserService>().toFactory(
        [](inject::Injector& i) -> std::shared_ptr<table::IPokerUserService> {
            return i.getInstance<UserService>();
        });
    injector.map<table::ICardsFactory>().toValue(std::make_shared<table::CardsFactory>());
    injector.map<table::IPotsFactory>().toSingleton<table::PotsFactory>();
    auto runtime = injector.getInstance<runtime::IRuntime>();
    // The runtime goes in by reference and the local pointer ends with this function, so the
    // runtime has to outlive the delayed call.
    injector.map<IDelayedCall>().toValue(std::make_shared<DelayedCall>(*runtime));
}

void mapSessionServices(inject::Injector& injector) {
    auto runtime = injector.getInstance<runtime::IRuntime>();
    auto logger = injector.getInstance<logging::ILogger>();
    // tourneyTableMaker fetches the runtime and the server clock at once, not when a table is
    // made, so both must be mapped before this line.
    injector.map<table::ITableFactory>().toValue(
        std::make_shared<table::TableFactory>(tourneyTableMaker(injector)));
    injector.map<table::ITableCriteriaFactory>().toSingleton<table::TableCriteriaFactory>();
    // The criteria are stored as the device's table form.
    table::StoredTableCriteria::registerClass(*injector.getInstance<storage::Amf3ClassRegistry>());
    injector.map<table::IDeactivateGameListener>().toValue(std::make_shared<table::DeactivateGameListener>(
        *runtime, injector.getInstance<IQXEventDispatcher>(), logger));
    // The game provider is asked for inside the lambda and not while mapping, so this wiring does
    // not itself need a provider at this point.
    mapMadeOnce<table::IPlayerActionService>(injector, [](inject::Injector& i) {
        return std::make_shared<table::PlayerActionService>(i.getInstance<server::IGameProvider>());
    });
    // The rebuy, the statistics and the deactivate watch are the session's; the video
    // calls the table video service's; the tourney calls the tourney service's.
    mapMadeOnce<table::IHandFlowServices>(injector, [](inject::Injector& i) {
        // The nesting reads from the inside out: the tourney link wraps the unowned end, the video
        // link wraps the tourney link, and the session is outermost. A call therefore meets the
        // session first and the logging end last; a new owner has to be wrapped around that end,
        // never put behind it.
        return std::make_shared<table::SessionHandFlowServices>(
            i, videoHandFlowServices(i, tourneyHandFlow(i, std::make_shared<UnownedHandFlowCalls>(i))));
    });
    injector.map<table::TipWishes>().toSingleton();
    // One random source for the run, whichever wiring asks first.
    if (!injector.hasMapping<Random>()) {
        // mapSocialWiring makes the same check before it maps a Random seeded from the wall clock,
        // so the order of the two wirings decides which seed the run gets.
        injector.map<Random>().toValue(std::make_shared<Random>(std::make_unique<SeededRandomSource>()));
    }
}

void mapSessionAdapters(inject::Injector& injector) {
    mapMadeOnce<table::IOwnCurrencies>(injector, [](inject::Injector& i) {
        return std::make_shared<table::OwnCurrencies>(i.getInstance<UserApplicationModel>());
    });
    mapMadeOnce<table::IRebuySetting>(injector, [](inject::Injector& i) {
        return std::make_shared<table::RebuySetting>(i.getInstance<device::SettingsManager>());
    });
    // The class is mapped once under its own type and the three interfaces below are tied to that
    // type, so the leaving flow's steps share one object and one command map.
    injector.map<SessionLeaveSteps>().toSingleton();
    mapAs<table::IDestroyCurrentPokerGame, SessionLeaveSteps>(injector);
    mapAs<table::IBackToEntryPoint, SessionLeaveSteps>(injector);
    mapAs<table::IGetMyCurrentTable, SessionLeaveSteps>(injector);
    injector.map<table::INeedCameraGuard>().toSingleton<SeatCameraGuard>();
    injector.map<table::scene::IUserProfilePopup>().toSingleton<SeatProfilePopup>();
    injector.map<table::scene::IMarketExchange>().toSingleton<SeatMarketExchange>();
    injector.map<table::IKeyDownBlocker>().toSingleton<EntryKeyBlocker>();
}

}  // namespace

// The runtime, the logger, the server clock, the event dispatcher, the AMF3 class registry and the
// command, event and mediator maps are fetched while this runs, so they must be mapped beforehand.
// The lookups insist on their objects, unlike those of mapSocialWiring, which skips its commands
// and mediators when their maps are absent.
void mapTableSessionWiring(inject::Injector& injector) {
    mapTableModelParts(injector);
    mapSessionServices(injector);
    mapSessionAdapters(injector);

    auto commands = injector.getInstance<inject::CommandMap>();
    // The game and table services, the player, the rooms; "enter_game" and the table events.
    table::mapTableSession(injector, *commands);
    table::mapSessionSeatCommands(*commands);
    commands->map<table::PlayerEvent>(std::string(table::PlayerEvent::PLAYER_DO_ACTION))
        .toCommand<table::DoPlayerActionCommand>();
    // A screen made after the join still finds its table.
    injector.getInstance<inject::RelaxedEventMap>()->rememberEvent(ApplicationEvent::CREATE_GAME);

    auto mediators = injector.getInstance<inject::MediatorMap>();
    mediators->map<table::PopupBuyInView>().toMediator<table::PopupBuyInViewMediator>();
    mediators->map<table::PopupRebuyView>().toMediator<table::PopupRebuyViewMediator>();
}

// Only ties the command to the step's name; nothing is restored until the start-up runs the step
// of that name.
void mapTableSessionSteps(inject::Injector& injector) {
    mapStepCommand<table::RestoreGameCommand>(injector, step::RESTORE_GAME);
}

// A run that has mapped no refresh passes through quietly, so the caller need not know whether
// friend tables are part of it.
void subscribeFriendTables(inject::Injector& injector) {
    if (auto refresh = injector.tryGetInstance<table::FriendTablesRefresh>()) {
        refresh->start();
    }
}

}  // namespace qx::app
