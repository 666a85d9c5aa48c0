/*
 * Holds at most one sit-and-go registration, in model_, and carries it from request to end.
 * registerTourney checks the table, creates the model and sends a bus event; the answer comes back
 * through the complete and error handlers, which keep or drop the model. Meanwhile server pushes
 * change the model, changes of its table are passed on as the service's own events, and a
 * countdown reports the approaching start. While the service lives, a registration ends through
 * destroyTourneyModel; after that, status and user pushes are ignored, and a finish push still
 * shows its result.
 */
#include "tourney/service/SnGTourneyGameService.h"

#include <cmath>
#include <stdexcept>

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "platform/inject/DirectCommandMap.h"
#include "server/providers/IPokerUserProvider.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/entry/EnterGameEvent.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptIcon.h"
#include "tourney/TourneyNeighbours.h"
#include "tourney/model/RegistrationRecords.h"
#include "tourney/model/TourneyEvent.h"
#include "tourney/model/TourneyVocabulary.h"
#include "tourney/service/TakeSngPlaceCommand.h"
#include "tourney/service/TourneyPopups.h"
#include "tourney/service/ValidateRegisterSnGCommand.h"
#include "users/currency/ICurrencyService.h"

namespace qx::tourney {

namespace {
constexpr std::int32_t kChips = 0;
// With 1500 ms left onCountdown sends a tick; with 1000 ms or less it sends the start.
constexpr double kLastSecondMs = 1000;
constexpr const char* kBeforeBeginning = "popups.quickGame.sng.beforeBeginningNotification";
}  // namespace

SnGTourneyGameService::SnGTourneyGameService(inject::Injector& injector)
    : injector_(injector),
      logger_(injector.getInstance<logging::ILogger>()),
      pokerUser_(injector.tryGetInstance<server::IPokerUserProvider>()),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      clock_(injector.getInstance<CurrentDateTimeUtil>()),
      runtime_(injector.getInstance<runtime::IRuntime>()),
      currencies_(injector.tryGetInstance<ICurrencyService>()),
      camera_(injector.tryGetInstance<table::ICameraService>()),
      popups_(injector.getInstance<ITourneyPopups>()),
      prompts_(injector.getInstance<theme::IPromptManager>()),
      texts_(injector.getInstance<locale::ILocaleUtil>()),
      notifications_(injector.tryGetInstance<ITourneyNotifications>()),
      direct_(injector.tryGetInstance<inject::DirectCommandMap>()) {
    // Built once and kept as members, so each subscribeTourneyListeners call hands over the same
    // three handlers.
    statusPush_ = server::ResultHandler([this](const server::Result& data) { onStatusPush(data); });
    usersPush_ = server::ResultHandler([this](const server::Result& data) { onUsersPush(data); });
    finishPush_ = server::ResultHandler([this](const server::Result& data) { onFinishPush(data); });
}

// The countdown's slot holds a plain this, and a sigc connection does not disconnect itself when
// it is dropped, so it is cut before the model is destroyed.
SnGTourneyGameService::~SnGTourneyGameService() {
    countdown_.disconnect();
    if (model_) {
        model_->destroy();
    }
}

// Nothing is sent until the checks have passed, so a throw leaves the service as it was.
// createTourneyModel adds the last check: no registration may be held yet.
void SnGTourneyGameService::registerTourney(const std::shared_ptr<table::ITableModel>& table) {
    if (!table || table->id() == -1) {
        throw std::logic_error("Invalid table model, id: " + std::to_string(table ? table->id() : -1));
    }
    if (table->video()) {
        // The availability is asked only with permission.
        const bool granted = camera_ && camera_->permissionStatus() == table::ICameraService::GRANTED;
        if (!granted || !camera_->isCameraAvailable()) {
            throw std::logic_error("Camera is not available");
        }
    }
    // The balance must cover the largest deposit: with a maxDeposit of 500, 499 chips throw and
    // 500 pass. Without a currency service the table is refused too.
    if (!currencies_ || currencies_->getMyCurrencyAmount(kChips) < table->maxDeposit()) {
        throw std::logic_error("Currency not available");
    }
    // A table that is no tourney table fails the cast and gets the same error as one whose
    // registration is not open.
    const auto* tourney = dynamic_cast<const table::ITourneyTableModel*>(table.get());
    if (!tourney || tourney->status() != TourneyStatus::REGISTRATION) {
        throw std::logic_error("Wrong tourney status");
    }
    createTourneyModel(*table);
    // The registration stands before the request goes out: without a connection the
    // command fails within this dispatch.
    bus_->dispatchEventClassWith<TourneyEvent>(TourneyEvent::ON_SNG_REGISTER,
                                               RegisterSnGData{table, weak_from_this()});
}

void SnGTourneyGameService::deregister() {
    if (!model_) {
        throw std::logic_error("TourneyModel not found");
    }
    bus_->dispatchEventClassWith<TourneyEvent>(TourneyEvent::ON_SNG_DEREGISTER,
                                               DeregisterSnGData{model_->tableId(), weak_from_this()});
}

void SnGTourneyGameService::createTourneyModel(const table::ITableModel& table) {
    if (model_) {
        throw std::logic_error("TourneyModel already exists");
    }
    // Initialised as a local first, so a throw from init leaves model_ empty and a later
    // registration possible. The listeners are attached afterwards, so nothing that init changes
    // is announced.
    auto model = injector_.instantiate<SnGTourneyModel>();
    model->init(table);
    model_ = std::move(model);
    usersListener_ = events::ScopedListener(model_->tableModel(), table::table_event::UPDATE_USERS_COUNT,
                                            [this](events::Event&) { announce(UPDATE_USERS_COUNT); });
    statusListener_ = events::ScopedListener(model_->tableModel(), tourney_event::UPDATE_STATUS,
                                             [this](events::Event&) { announce(UPDATE_STATUS); });
    countdown_ = model_->addStartTourneyTickListener([this](DateTimer& timer) { onCountdown(timer); });
    subscribeTourneyListeners();
}

// A throw part way skips the subscriptions after it. It is only logged: the registration stands,
// without the pushes that were not subscribed.
void SnGTourneyGameService::subscribeTourneyListeners() {
    if (!pokerUser_) {
        return;  // a run without a server
    }
    try {
        // One listener object per key: this also drops the tourney service's finish handler.
        pokerUser_->sngUserFinishTourneyListener().destroy();
        pokerUser_->sngRegistrationUpdateStatusListener()
            .addResultHandler(statusPush_)
            .setResultClassType<SnGRegistrationUpdateStatusContract>()
            .execute();
        pokerUser_->sngRegistrationUpdateUsersListener()
            .addResultHandler(usersPush_)
            .setResultClassType<SnGRegistrationUpdateUsersContract>()
            .execute();
        pokerUser_->sngUserFinishTourneyListener()
            .addResultHandler(finishPush_)
            .setResultClassType<FinishTourneyContract>()
            .execute();
    } catch (const std::exception& e) {
        logger_->error("subscribeTourneyListeners: {0}", e.what());
    }
}

// Does nothing without a registration, so callers need not ask first. The finish listener stays
// subscribed here; callers that want it gone destroy it themselves.
void SnGTourneyGameService::destroyTourneyModel() {
    if (!model_) {
        return;
    }
    if (pokerUser_) {
        pokerUser_->sngRegistrationUpdateStatusListener().destroy();
        pokerUser_->sngRegistrationUpdateUsersListener().destroy();
    }
    // Cut before the model goes, so that its teardown is not announced as an update or a countdown
    // tick.
    usersListener_.reset();
    statusListener_.reset();
    countdown_.disconnect();
    // Taken out first: destroying may reach listeners that ask the service again.
    auto model = std::move(model_);
    model->destroy();
}

// The reference points into model_, so it must not be kept past destroyTourneyModel.
TourneyTableModel& SnGTourneyGameService::tableModel() const {
    if (!model_) {
        throw std::logic_error(NOT_AVAILABLE);
    }
    return model_->tableModel();
}

int SnGTourneyGameService::tableId() const {
    return tableModel().id();
}

std::string SnGTourneyGameService::tourneyStatus() const {
    return tableModel().status();
}

bool SnGTourneyGameService::isVideoTableModel() const {
    return tableModel().video();
}

// In milliseconds, and negative once the start has passed. It is NaN also while the clock is not
// synchronized, since the difference to server time is unknown then.
double SnGTourneyGameService::timeToStartTourney() const {
    if (!model_ || std::isnan(model_->tourneyStartedDateTime()) || !clock_->isSynchronized()) {
        return std::nan("");
    }
    return model_->tourneyStartedDateTime() - clock_->getServerDateTime();
}

// One push carries two messages. A positive tableId means that play begins at that table, and the
// player is sent there. Otherwise a createDate gives the start and closes the registration. With
// neither, nothing changes.
void SnGTourneyGameService::onStatusPush(const server::Result& data) {
    if (!model_) {
        return;
    }
    const auto* record = data.get<SnGRegistrationUpdateStatusContract>();
    if (!record) {
        logger_->error("update tourney status invalid contract: {0}", data.toString());
        return;
    }
    if (record->tableId > 0) {
        model_->setTourneyStatus(TourneyStatus::TOURNEY_STARTED);
        // Setting the status can reach listeners of UPDATE_STATUS, and one of them may drop the
        // registration during the call.
        if (!model_) {
            return;
        }
        // From here on tableId() names the game table, the id that deregister sends and
        // destroySngGameTable compares. The enter event gets a copy, so it does not depend on the
        // model staying alive.
        model_->setTableId(record->tableId);
        table::EnterGameEvent enter(table::EnterGameTablePayload::withTableModel(model_->tableCopy()));
        bus_->dispatchEvent(enter);
        return;
    }
    if (std::isnan(record->createDate)) {
        return;
    }
    // The date goes in before the status, so a listener told of the new status already finds the
    // start time.
    model_->setTourneyStartedDate(record->createDate);
    model_->setTourneyStatus(TourneyStatus::REGISTRATION_FINISH);
    // A popup that already shows the tourney makes the prompt needless. The phrase is filled with
    // the 2 waiting minutes.
    if (!popups_->isSnGOrInfoShowing()) {
        prompts_->showPrompt(texts_->getPhrase(kBeforeBeginning, TOURNEY_START_WAITING_MINUTES),
                             theme::PromptIcon::ICON_INFO);
    }
}

void SnGTourneyGameService::onUsersPush(const server::Result& data) {
    if (!model_) {
        return;
    }
    if (const auto* record = data.get<SnGRegistrationUpdateUsersContract>()) {
        model_->updateUsersCount(record->playersCount);
    }
}

// Needs no registration, unlike the other two pushes: the result is shown even when none is held,
// and destroyTourneyModel then does nothing.
void SnGTourneyGameService::onFinishPush(const server::Result& data) {
    const auto* record = data.get<FinishTourneyContract>();
    if (!record) {
        logger_->error("invalid user finish tourney contract: {0}", data.toString());
        return;
    }
    const FinishTourneyContract finish = *record;
    // After the delivery: the tourney service's handler on the same listener runs too.
    runtime_->post([weak = weak_from_this()] {
        if (auto self = weak.lock(); self && self->pokerUser_) {
            self->pokerUser_->sngUserFinishTourneyListener().destroy();
        }
    });
    // Closing comes first, or it would take the finish popup away as well.
    popups_->closeAllAndDestroy();
    popups_->showFinish(finish);
    destroyTourneyModel();
}

void SnGTourneyGameService::onCountdown(DateTimer& timer) {
    // No event is built for a type nobody listens to.
    if (timer.timeLeft() > kLastSecondMs) {
        if (hasEventListener(START_TOURNEY_TICK)) {
            events::Event event(START_TOURNEY_TICK);
            dispatchEvent(event);
        }
    } else if (hasEventListener(START_TOURNEY)) {
        events::Event event(START_TOURNEY);
        dispatchEvent(event);
    }
}

// Goes out on the service's own dispatcher, which the views listen to, not on bus_.
void SnGTourneyGameService::announce(const char* type) {
    events::Event event(type);
    dispatchEvent(event);
}

// The model is not touched: registerTourney created it before the request went out.
void SnGTourneyGameService::onCompleteTourneyRegisterHandler(const table::ITableModel& table) {
    if (notifications_ && notifications_->hasOnGameTourney(table.id())) {
        notifications_->removeOnGameTourney(table.id());
    }
    popups_->showSnGGame();
    bus_->dispatchEventClassWith<TourneyEvent>(TourneyEvent::ON_SNG_REGISTER_COMPLETE);
}

// The registration made in advance is dropped before anyone hears of the error, so a listener can
// start a new one at once.
void SnGTourneyGameService::onErrorTourneyRegisterHandler(const table::ITableModel& table,
                                                          const std::optional<std::string>& registerStatus) {
    destroyTourneyModel();
    // The server's refusal selects the text: "ALREADY_REGISTER" is appended to PREFIX. Without a
    // refusal, as after a time-out, the general SAME_ERROR is shown.
    const std::string key = registerStatus ? std::string(RegisterErrorText::PREFIX) + *registerStatus
                                           : RegisterErrorText::SAME_ERROR;
    prompts_->showPrompt(texts_->getPhrase(key, table.name()), theme::PromptIcon::ICON_ERROR);
    std::shared_ptr<table::ITableModel> copy = table.clone();
    bus_->dispatchEventClassWith<TourneyEvent>(TourneyEvent::ON_SNG_REGISTER_ERROR, copy);
}

// An answer for another table leaves the held registration alone: with 12 held, an answer for 7
// only sends the event.
void SnGTourneyGameService::onCompleteTourneyDeregisterHandler(int tableId) {
    if (model_ && model_->tableId() == tableId) {
        destroyTourneyModel();
        if (pokerUser_) {
            pokerUser_->sngUserFinishTourneyListener().destroy();
        }
    }
    // Announced also when nothing was dropped, so that a logout waiting for it ends.
    bus_->dispatchEventClassWith<TourneyEvent>(TourneyEvent::ON_SNG_DEREGISTER_COMPLETE, tableId);
}

// The registration stays held, so deregister can be called again.
void SnGTourneyGameService::onErrorTourneyDeregisterHandler() {
    bus_->dispatchEventClassWith<TourneyEvent>(TourneyEvent::ON_SNG_DEREGISTER_ERROR);
}

// Turns the validation's findings into a registration; a holder without a table means that none
// exists, and a local one is dropped.
void SnGTourneyGameService::validateCompleteWithTourney(const ValidateSnGTourneyModel& holder) {
    if (!holder.tourneyTableModel) {
        destroyTourneyModel();
        return;
    }
    createTourneyModel(*holder.tourneyTableModel->self());
    const TourneyValidateContract contract = holder.tourneyContract.value_or(TourneyValidateContract{});
    // A missing or unknown status leaves the one the model got from its table.
    if (contract.status && TourneyStatus::isValid(*contract.status)) {
        model_->setTourneyStatus(*contract.status);
        if (*contract.status == TourneyStatus::REGISTRATION_FINISH) {
            model_->setTourneyStartedDate(contract.createDate);
        }
    }
    // The same event as after a fresh registration, so its listeners treat a restored one alike.
    bus_->dispatchEventClassWith<TourneyEvent>(TourneyEvent::ON_SNG_REGISTER_COMPLETE);
}

bool SnGTourneyGameService::approveTourneyIsComing() {
    if (!model_ || model_->tourneyStatus() != TourneyStatus::REGISTRATION_FINISH) {
        return true;
    }
    // With 6000 ms left, 6 > 5 lets the action go on; with 5000 ms it is refused, and so it is
    // after the start has passed.
    const double seconds = timeToStartTourney() / 1000;
    // Not a number refuses too: the start is unknown.
    if (seconds > TOURNEY_GAME_IS_COMING_SECONDS) {
        return true;
    }
    logger_->warn("tourney is coming in {0} s", seconds);
    popups_->showTourneyComing();
    return false;
}

// done gets false at once when there is no command map; otherwise it waits for the command's
// outcome.
void SnGTourneyGameService::takeSngPlace(table::ISnGTourneyGameService::Done done) {
    if (!direct_) {
        done(false);
        return;
    }
    direct_->map<TakeSngPlaceCommand>()
        .withCompleteCallback([done](const inject::CommandOutcome& outcome) { done(outcome.success); })
        .execute();
}

// done learns only whether the sequence succeeded; the registration it found arrives through the
// validateComplete methods.
void SnGTourneyGameService::validateRegisterSnG(table::ISnGTourneyGameService::Done done) {
    if (!direct_) {
        done(false);
        return;
    }
    direct_->map<ValidateRegisterSnGCommand>()
        .withCompleteCallback([done](const inject::CommandOutcome& outcome) { done(outcome.success); })
        .execute();
}

// Only leaving the registered table ends the registration. done gets true either way, so the
// leaving goes on.
void SnGTourneyGameService::destroySngGameTable(const table::PokerGameModelPtr& model, table::StepDone done) {
    if (model_ && model && model_->tableId() == model->tableId()) {
        destroyTourneyModel();
    }
    done(true);
}

void SnGTourneyGameService::closePopupsButFinishSnG() {
    popups_->closeAllButFinish();
}

}  // namespace qx::tourney
