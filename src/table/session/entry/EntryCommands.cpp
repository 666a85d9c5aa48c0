/*
 * Brings the player to a table: an enter event passes the guard, then one sequence looks the table
 * up, tears down the current game, joins the new one and clears the old screen. The sequence and
 * its lookup share the payload, the game model that the lookup fills and the error text that the
 * sequence shows on failure. The event mapping is spent when an entry starts and made again when
 * it completes. A check after completion may compare the current table with the one the server
 * reports and dispatch a further entry.
 */
#include "table/session/entry/EntryCommands.h"

#include "base/ApplicationEvent.h"
#include "base/TransitionEvent.h"
#include "core/errors/Error.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/join/CreateGameCommand.h"
#include "table/session/join/SessionGuards.h"
#include "table/session/table/TableFactory.h"
#include "table/session/table/TableService.h"
#include "table/session/teardown/TeardownCommands.h"
#include "theme/popups/ClearPopupsCommand.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"

namespace qx::table {
namespace {

constexpr const char* TABLE_LOAD_ERROR = "Errors.tableLoadError";
constexpr const char* TABLE_NOT_FOUND = "Errors.tableNotFound";

// Without a locale service the key itself becomes the text, so a failure still has something to
// show.
std::string phrase(const std::shared_ptr<locale::ILocaleUtil>& locale, const char* key) {
    return locale ? locale->getPhrase(key) : std::string(key);
}

// Passes T as the injection target, so the injector can tell which class asks for the logger.
template <class T>
logging::LoggerPtr loggerOf(inject::Injector& injector) {
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(T)));
}

}  // namespace

void mapEnterGame(inject::CommandMap& map) {
    map.map(EnterGameEvent::ENTER_GAME)
        .toCommand<EnterGameCommand>()
        .withGuards<TourneyIsComingGuard>()
        .once();
}

TourneyIsComingGuard::TourneyIsComingGuard(inject::Injector& injector)
    : tourneys_(injector.tryGetInstance<ISnGTourneyGameService>()) {
    // The cast gives null for a missing event or one of another type; the flag then stays false
    // and the tourney service decides.
    const auto event = std::dynamic_pointer_cast<EnterGameEvent>(injector.tryGetInstance<events::Event>());
    takesSngPlace_ = event && event->tablePayload().takeSngTablePlace;
}

bool TourneyIsComingGuard::approve() {
    // The order of the tests matters: without a tourney service there is nothing to ask, and an
    // entry that itself takes the sit-and-go seat passes without asking.
    return !tourneys_ || takesSngPlace_ || tourneys_->approveTourneyIsComing();
}

EnterGameCommand::EnterGameCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      model_(newPokerGameModel(injector)),
      error_(std::make_shared<EntryError>()),
      wrapper_(injector.getInstance<PokerGameModelWrapper>()),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      commandMap_(injector.getInstance<inject::CommandMap>()),
      keys_(injector.tryGetInstance<IKeyDownBlocker>()),
      lobby_(injector.tryGetInstance<ILobbyService>()),
      tourneys_(injector.tryGetInstance<ISnGTourneyGameService>()),
      locale_(injector.tryGetInstance<locale::ILocaleUtil>()),
      logger_(loggerOf<EnterGameCommand>(injector)) {
    // The once mapping went when this command was made; it comes back at completion.
    const auto event = std::dynamic_pointer_cast<EnterGameEvent>(injector.tryGetInstance<events::Event>());
    // The later steps read this copy of the payload. Without an enter event a default one stands
    // in, so the pointer is not null for the code below.
    payload_ =
        std::make_shared<EnterGameTablePayload>(event ? event->tablePayload() : EnterGameTablePayload{});
    if (event && event->entryData()) {
        model_->setEntryPointData(event->entryData());
    }
    // The seat comes first: a refused seat stops the sequence before the lookup and before the
    // current game is torn down.
    if (payload_->takeSngTablePlace) {
        addStep<TakeSngPlaceStep>();
    }
    // The lookup gets the very objects this command holds, so the table and the error text it
    // writes are seen by the later steps and by dispatchComplete().
    addStep<TakeTableCommand>()
        .withPayload<EnterGameTablePayload>(payload_)
        .withPayload<EntryError>(error_)
        .withPayload<PokerGameModel>(model_);
    // The teardown waits for a successful lookup; when the lookup fails, the sequence has stopped
    // and the game shown so far is untouched.
    addStep<DestroyCurrentPokerGameCommand>().withGuards<NeedCurrentPokerGameGuard>();
    addStep<CreateGameCommand>().withPayload<PokerGameModel>(model_);
    // A run without a screen has no popups to close.
    addStep<theme::ClearPopupsCommand>().withGuard(
        [](inject::Injector& in) { return in.tryGetInstance<theme::PopupManager>() != nullptr; });
    // The assets go after the join, because a failed join may lead back to the lobby and ends the
    // sequence before these steps.
    addStep<DisposeLobbyAssetsStep>();
    addStep<DisposeMiniGamesAssetsStep>();
}

void EnterGameCommand::execute() {
    logger_->debug("execute {0}", payload_->toString());
    // The key block and the transition are set before the first step runs, since a step may
    // complete at once and dispatchComplete() then has to find them set in order to undo them.
    if (keys_) {
        keys_->setStopPropagation(true);
    }
    TransitionEvent show(TransitionEvent::SHOW_TRANSITION);
    bus_->dispatchEvent(show);
    SequenceCommand::execute();
}

void EnterGameCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    // A completion that comes after the run has ended would otherwise map the event a second time
    // and show another prompt.
    if (!isRunning()) {
        return;
    }
    // The mapping is restored before the base class reports completion and before the sit-and-go
    // check, since either may lead to a new enter event, which needs a command to start.
    mapEnterGame(*commandMap_);
    TransitionEvent hide(TransitionEvent::HIDE_TRANSITION);
    bus_->dispatchEvent(hide);
    if (keys_) {
        keys_->setStopPropagation(false);
    }
    if (!success) {
        // A failed join leaves nothing of the new table behind.
        discardFailedJoin(injector(), model_);
        // The text of the lookup wins. A step that fails after a successful lookup finds it empty,
        // because take() clears it, and the general load error is shown.
        const std::string text =
            error_->message.empty() ? phrase(locale_, TABLE_LOAD_ERROR) : error_->message;
        if (auto prompts = injector().tryGetInstance<theme::IPromptManager>()) {
            prompts->showPrompt(text, theme::PromptIcon::ICON_ERROR);
        }
        // The lobby never covers a table that is still current.
        if (lobby_ && !wrapper_->pokerGameModel()) {
            // A lookup that fails while a game is current ends before the teardown, so that game
            // stays on screen and no lobby is made.
            lobby_->createLobby();
        }
    }
    SequenceCommand::dispatchComplete(success, std::move(data), std::move(error));
    // The check follows the base completion, so that an entry it leads to starts after this one
    // has ended.
    checkSngTable(injector());
}

void checkSngTable(inject::Injector& injector) {
    const auto tourneys = injector.tryGetInstance<ISnGTourneyGameService>();
    // Any status other than REGISTRATION lets the check through; while registration is open the
    // server is not asked.
    if (tourneys && tourneys->isTourneyAvailable() && tourneys->tourneyStatus() != "REGISTRATION") {
        injector.getInstance<inject::DirectCommandMap>()->map<CheckCurrentGameAndReplace>().execute();
    }
}

TakeTableCommand::TakeTableCommand(inject::Injector& injector)
    : payload_(injector.getInstance<EnterGameTablePayload>()),
      error_(injector.getInstance<EntryError>()),
      model_(injector.getInstance<PokerGameModel>()),
      tables_(injector.getInstance<ITableService>()),
      factory_(injector.getInstance<ITableFactory>()),
      user_(injector.getInstance<ISessionUser>()),
      locale_(injector.tryGetInstance<locale::ILocaleUtil>()),
      logger_(loggerOf<TakeTableCommand>(injector)) {
    setLimit(ATTEMPTS);
}

// Builds the callbacks of one request. The fault and time-out handlers just record the text and
// leave the next attempt or the end to the base class, while the result handler settles the
// command itself.
std::shared_ptr<server::IResponder> TakeTableCommand::responder() {
    return retryingResponder(
        [this](const server::Result& data) {
            const auto* wrapper = data.get<TableContractWrapper>();
            if (!wrapper || !wrapper->table) {
                // The text is set before dispatchFail(), since this may be the last attempt.
                // Unlike failWith(), dispatchFail() leaves the outcome to the retrying base class.
                error_->message = phrase(locale_, TABLE_NOT_FOUND);
                dispatchFail();
                return;
            }
            std::shared_ptr<ITableModel> table;
            // An exception from the factory is caught here so that it does not escape into the
            // server's callback; the command ends with the load error instead of asking again.
            try {
                table = factory_->getTableByContract(*wrapper->table);
            } catch (const std::exception& e) {
                logger_->error("refused table: {0}", e.what());
                failWith(TABLE_LOAD_ERROR);
                return;
            }
            take(std::move(table));
        },
        [this](const server::OperationError&) { error_->message = phrase(locale_, TABLE_LOAD_ERROR); },
        [this] { error_->message = phrase(locale_, TABLE_LOAD_ERROR); });
}

// Ends the command without another attempt. The text has to be in place first, because
// EnterGameCommand reads it while it completes.
void TakeTableCommand::failWith(const char* key) {
    error_->message = phrase(locale_, key);
    dispatchComplete(false);
}

void TakeTableCommand::take(std::shared_ptr<ITableModel> table) {
    // The model refuses a table it cannot seat (2, 5 or 9 places): the entry ends at once.
    try {
        model_->initGame(std::move(table), user_->isVIP());
    } catch (const std::exception& e) {
        logger_->error("refused table: {0}", e.what());
        failWith(TABLE_LOAD_ERROR);
        return;
    }
    // An earlier attempt may have left its text here: if the first times out and the second
    // succeeds, the stale message would otherwise be shown for a failure in a later step.
    error_->message.clear();
    dispatchComplete(true);
}

// Picks the source of the table by precedence: fast sit-down with criteria, plain criteria, table
// id, then a ready table model. A payload with both criteria and table id 7 is looked up by the
// criteria and the 7 is ignored. Each attempt makes the choice anew from the same payload.
void TakeTableCommand::executeInternal() {
    const EnterGameTablePayload& p = *payload_;
    if (p.fastSitDown && p.criteria) {
        // The amount asked for is capped by the player's chips: with 500 chips and an amount of
        // 2000 the request goes out with 500. The lower amount is written into the criteria, so a
        // repeated attempt sends it too.
        if (p.criteria->amount() > user_->chips()) {
            p.criteria->setAmount(user_->chips());
        }
        tables_->takeActiveTablePlayer(*p.criteria, -1, true, responder(), TIME_OUT_SECONDS);
    } else if (p.criteria) {
        // With a usable guid just that guid is sent and the rest of the criteria plays no part.
        if (StringUtil::isTextValid(p.criteria->byGuid())) {
            tables_->getTableByGUID(p.criteria->byGuid(), responder(), TIME_OUT_SECONDS);
        } else {
            tables_->getTableByCriteria(*p.criteria, responder(), TIME_OUT_SECONDS);
        }
    } else if (p.tableId != 0) {
        tables_->getTableById(p.tableId, responder(), TIME_OUT_SECONDS);
    } else if (p.tableModel) {
        // The new game gets its own clone, so it does not work on the payload's table object. No
        // request is made here and the command completes within this call.
        take(std::shared_ptr<ITableModel>(p.tableModel->clone()));
    } else {
        // Another attempt would read the same payload, so the command ends at once. No text is
        // set, and the entry falls back to the general load error.
        logger_->fatal("take table invalid data: {0}", p.toString());
        dispatchComplete(false);
    }
}

GetMyCurrentTableCommand::GetMyCurrentTableCommand(inject::Injector& injector)
    : tables_(injector.getInstance<ITableService>()), logger_(loggerOf<GetMyCurrentTableCommand>(injector)) {
    setLimit(ATTEMPTS);
    const auto guid = injector.tryGetInstance<std::string>("guid");
    guid_ = guid ? *guid : std::string();
    // Throwing in the constructor keeps a request with an unusable guid from being sent at all.
    if (!StringUtil::isTextValid(guid_)) {
        throw Error("Invalid guid: " + guid_);
    }
}

void GetMyCurrentTableCommand::executeInternal() {
    tables_->getTableByGUID(
        guid_,
        retryingResponder(
            [this](const server::Result& data) {
                const auto* wrapper = data.get<TableContractWrapper>();
                if (!wrapper) {
                    dispatchFail();
                    return;
                }
                // A wrapper without a table is a valid answer here, unlike in TakeTableCommand.
                // The data must stay a std::optional<TableContract>, because check() casts to
                // exactly that type.
                dispatchComplete(true, wrapper->table);
            },
            [this](const server::OperationError& e) { logger_->error("error: {0}", e.toString()); },
            [this] { logger_->error("time out"); }),
        TIME_OUT_SECONDS);
}

TakeCurrentTableCommand::TakeCurrentTableCommand(inject::Injector& injector)
    : model_(injector.getInstance<PokerGameModel>()),
      tables_(injector.getInstance<ITableService>()),
      factory_(injector.getInstance<ITableFactory>()),
      user_(injector.getInstance<ISessionUser>()),
      logger_(loggerOf<TakeCurrentTableCommand>(injector)) {}

// Success does not mean that a table was bound: a caller has to look at the model. A fault or a
// time-out completes with false.
void TakeCurrentTableCommand::execute() {
    tables_->getTableByGUID(
        user_->globalUserId(),
        server::Responder::make(guarded([this](const server::Result& data) {
                                    const auto* wrapper = data.get<TableContractWrapper>();
                                    if (wrapper && wrapper->table) {
                                        try {
                                            model_->initGame(factory_->getTableByContract(*wrapper->table),
                                                             user_->isVIP());
                                        } catch (const std::exception& e) {
                                            // The model stays without a table, as when the player sits
                                            // nowhere.
                                            logger_->error("refused table: {0}", e.what());
                                        }
                                    }
                                    dispatchComplete(true);
                                }),
                                guarded([this](const server::OperationError& e) {
                                    logger_->error("error: {0}", e.toString());
                                    dispatchComplete(false);
                                }),
                                guarded([this] {
                                    logger_->error("time out");
                                    dispatchComplete(false);
                                })),
        TIME_OUT_SECONDS);
}

CheckCurrentGameAndReplace::CheckCurrentGameAndReplace(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      wrapper_(injector.getInstance<PokerGameModelWrapper>()),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      user_(injector.getInstance<ISessionUser>()),
      logger_(loggerOf<CheckCurrentGameAndReplace>(injector)) {
    // The user id is passed under the name "guid", which the constructor of the step reads; the
    // hook hands the outcome of the step to check().
    addStep<GetMyCurrentTableCommand>()
        .withPayload<std::string>(user_->globalUserId(), "guid")
        .withHook([this](const inject::CommandOutcome& outcome) { check(outcome); });
}

void CheckCurrentGameAndReplace::check(const inject::CommandOutcome& outcome) {
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type, as a failed lookup may leave it. An empty optional means that the player sits
    // nowhere, and nothing is replaced.
    const auto* table = std::any_cast<std::optional<TableContract>>(&outcome.data);
    if (!outcome.success || !table || !*table) {
        return;
    }
    const auto& current = wrapper_->pokerGameModel();
    // With table 12 current and 12 in the reply the player is in the right place; with 15 in the
    // reply, or no current table, the code goes on to enter.
    if (current && current->tableNotNull() && current->tableId() == (*table)->id) {
        return;
    }
    logger_->warn("the server seats the player at table {0}", (*table)->id);
    // The entry goes by the player's own guid and not by the id in the reply, so the lookup asks
    // the server again and takes the table where the player sits by then. The event needs the
    // enter mapping to be in place when it is dispatched.
    TableCriteriaFactory criteria;
    EnterGameEvent enter(EnterGameTablePayload::withCriteria(
        std::make_shared<TableCriteria>(criteria.createCriteriaByGUID(user_->globalUserId()))));
    bus_->dispatchEvent(enter);
}

TakeSngPlaceStep::TakeSngPlaceStep(inject::Injector& injector)
    : tourneys_(injector.getInstance<ISnGTourneyGameService>()) {}

void TakeSngPlaceStep::execute() {
    // The step stays open until the service answers; false fails it and thereby the whole entry.
    tourneys_->takeSngPlace(guarded([this](bool success) { dispatchComplete(success); }));
}

DisposeLobbyAssetsStep::DisposeLobbyAssetsStep(inject::Injector& injector)
    : lobby_(injector.tryGetInstance<ILobbyService>()) {}

void DisposeLobbyAssetsStep::execute() {
    // Without a lobby service there is nothing to release, and the sequence goes on.
    if (lobby_) {
        lobby_->disposeLobbyAssets();
    }
}

DisposeMiniGamesAssetsStep::DisposeMiniGamesAssetsStep(inject::Injector& injector)
    : lobby_(injector.tryGetInstance<ILobbyService>()) {}

void DisposeMiniGamesAssetsStep::execute() {
    if (lobby_) {
        lobby_->disposeMiniGamesAssets();
    }
}

}  // namespace qx::table
