/*
 * Asks for a seat's stream record, announces the own stream and handles a camera that fails, each
 * as a short-lived object built by the injector. Each constructor copies its data out of the
 * current event, and a missing or differently typed payload leaves that data empty. The guard and
 * the seat request read the same SeatStreamRequest, and a record that passes the checks in
 * onResult() ends up in TableVideoService::addStream().
 */
#include "video/service/VideoCommands.h"

#include "core/events/EventDataOf.h"
#include "core/locale/ILocaleUtil.h"
#include "server/providers/IMediaProvider.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "theme/popups/IPromptManager.h"
#include "video/service/LocalisedPrompt.h"
#include "video/service/MediaService.h"

namespace qx::video {

namespace {
// Returns a copy, so the command does not depend on the event once it is built.
template <class T>
std::optional<T> eventData(inject::Injector& injector) {
    const auto event = injector.getInstance<events::Event>();
    if (const T* data = event ? dataOf<T>(*event) : nullptr) {
        return *data;
    }
    return std::nullopt;
}
}  // namespace

GetStreamByPlayerIndexAwayGuard::GetStreamByPlayerIndexAwayGuard(inject::Injector& injector)
    : request_(eventData<SeatStreamRequest>(injector)) {}

// An empty seat gives no player and is refused just like a player who is away.
bool GetStreamByPlayerIndexAwayGuard::approve() {
    if (!request_ || !request_->pokerGameModel) {
        return false;
    }
    const auto player = request_->pokerGameModel->getPlayerByIndex(request_->index);
    return player && !player->isAway();
}

GetStreamByPlayerIndexCommand::GetStreamByPlayerIndexCommand(inject::Injector& injector)
    : request_(eventData<SeatStreamRequest>(injector)),
      media_(injector.getInstance<IMediaService>()),
      service_(injector.getInstance<TableVideoService>()),
      log_(injector.getInstance<logging::ILogger>()) {}

// The game's listener captures this, so it must not outlive the command.
GetStreamByPlayerIndexCommand::~GetStreamByPlayerIndexCommand() {
    stopListening();
}

// The checks here are what let executeInternal() and onResult() use request_ without testing it
// again. The game listener is added before the base class begins, so that a game destroyed during
// any attempt cancels the request.
void GetStreamByPlayerIndexCommand::execute() {
    setLimit(ATTEMPTS);
    if (!request_ || !request_->pokerGameModel) {
        dispatchComplete(false);
        return;
    }
    destroyListener_ = request_->pokerGameModel->addEventListener(table::PokerGameEvent::DESTROY_GAME,
                                                                  [this](events::Event&) { cancel(); });
    ExecuteLimitCommand::execute();
}

// Runs once per attempt. If all three time out, the command gives up after about 93 s: 3 x (1 s
// delay + 30 s time-out).
void GetStreamByPlayerIndexCommand::executeInternal() {
    // Any error or time-out costs one attempt, a lost connection too.
    media_->getStreamByPlayerIndex(
        request_->index, request_->pokerGameModel->tableId(),
        retryingResponder([this](const server::Result& r) { onResult(r); },
                          [](const server::OperationError&) {}, [] {}, {.connectionEndsAtOnce = false}),
        TIME_OUT_SECONDS);
}

void GetStreamByPlayerIndexCommand::onResult(const server::Result& result) {
    const auto* wrapper = result.get<StreamContractWrapper>();
    if (!wrapper || wrapper->streams.empty()) {
        dispatchComplete(false);  // no record: no further attempt
        return;
    }
    const StreamContract& record = wrapper->streams.front();
    const auto& game = request_->pokerGameModel;
    // The table may have changed while the answer was on its way. If one player left the seat and
    // another sat down, the record's guid no longer matches the seated player and the record is
    // dropped.
    if (game->isGameValid() && record.tableId == game->tableId()) {
        const auto player = game->getPlayerByIndex(record.index);
        if (player && player->globalUserId() == record.guid && service_) {
            service_->addStream(record);
        }
    }
    // A dropped record also counts as success, since the server did answer; it is not asked again.
    dispatchComplete(true);
}

// May run from inside the game's own DESTROY_GAME event, through the listener added in execute().
void GetStreamByPlayerIndexCommand::cancel() {
    stopListening();
    ExecuteLimitCommand::cancel();
}

// The listener goes first, so a game destroyed later cannot cancel a command that has already
// finished.
void GetStreamByPlayerIndexCommand::dispatchComplete(bool success, std::any data, async::Error error) {
    stopListening();
    ExecuteLimitCommand::dispatchComplete(success, std::move(data), std::move(error));
}

// Cancelling, completing and destruction can each call this in turn; the zeroed id makes the later
// calls do nothing.
void GetStreamByPlayerIndexCommand::stopListening() {
    if (destroyListener_ != 0 && request_ && request_->pokerGameModel) {
        request_->pokerGameModel->removeEventListener(table::PokerGameEvent::DESTROY_GAME, destroyListener_);
    }
    destroyListener_ = 0;
}

AnnounceStreamPlayer::AnnounceStreamPlayer(inject::Injector& injector)
    : record_(eventData<StreamContract>(injector)),
      provider_(injector.getInstance<server::IMediaProvider>()),
      log_(injector.getInstance<logging::ILogger>()) {}

void AnnounceStreamPlayer::execute() {
    if (!record_) {
        return;
    }
    // The handlers capture the logger and not this, because the answer may come up to 30 s later,
    // when the command may be gone.
    auto log = log_;
    provider_->announceVideoStream(server::records::writeValue(*record_))
        .timeOut(30)
        .addResponder(server::Responder::make(
            [log](const server::Result&) { log->info("announceVideoStream answered"); },
            [log](const server::OperationError& e) {
                log->error("announceVideoStream error: {0}", e.errorID());
            },
            [log] { log->error("announceVideoStream timed out"); }))
        .execute();
}

// Without a game in the event game_ is null, and execute() then shows the prompt only.
CameraErrorCommand::CameraErrorCommand(inject::Injector& injector)
    : game_(eventData<table::PokerGameModelPtr>(injector).value_or(nullptr)),
      prompts_(injector.getInstance<theme::IPromptManager>()),
      texts_(injector.getInstance<locale::ILocaleUtil>()),
      bus_(injector.getInstance<IQXEventDispatcher>()) {}

void CameraErrorCommand::execute() {
    if (prompts_ && texts_) {
        showLocalisedPrompt(*prompts_, *texts_, "Errors.errorCameraBusy", "prompt_iconError");
    }
    // In a tournament the seat is kept and the prompt is all that happens.
    if (game_ && !game_->isTourney()) {
        bus_->dispatchEventClassWith<table::GameEvent>(table::GameEvent::ON_LEAVE_PLACE, game_);
    }
}

}  // namespace qx::video
