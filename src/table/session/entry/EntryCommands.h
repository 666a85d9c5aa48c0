#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/SequenceCommand.h"
#include "server/IResponder.h"
#include "server/RetryingRequestCommand.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/table/TableContract.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::locale {
class ILocaleUtil;
}

namespace qx::table {

class ITableService;
class ITableFactory;
class ISessionUser;
class ISnGTourneyGameService;
class ILobbyService;
class IKeyDownBlocker;
class PokerGameModelWrapper;

// The message an entry shows when it fails; the lookup sets it.
struct EntryError {
    std::string message;
};

// "enter_game" to EnterGameCommand, once, guarded by TourneyIsComingGuard; each entry
// and start-up or reconnect restore maps it again when it ends.
void mapEnterGame(inject::CommandMap& map);

// Asks the sit-and-go registration whether an entry may start now.
class TourneyIsComingGuard final : public inject::IGuard {
public:
    explicit TourneyIsComingGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::shared_ptr<ISnGTourneyGameService> tourneys_;
    bool takesSngPlace_ = false;
};

// Entering a table: the sit-and-go seat, the lookup, the teardown of the table shown
// so far, the join, then the screen emptied. Stops at the first failure.
class EnterGameCommand final : public inject::SequenceCommand {
public:
    explicit EnterGameCommand(inject::Injector& injector);
    void execute() override;
    void dispatchComplete(bool success, std::any data = {}, async::Error error = {}) override;

private:
    PokerGameModelPtr model_;
    std::shared_ptr<EntryError> error_;
    std::shared_ptr<EnterGameTablePayload> payload_;
    std::shared_ptr<PokerGameModelWrapper> wrapper_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<inject::CommandMap> commandMap_;
    std::shared_ptr<IKeyDownBlocker> keys_;
    std::shared_ptr<ILobbyService> lobby_;
    std::shared_ptr<ISnGTourneyGameService> tourneys_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    logging::LoggerPtr logger_;
};

// Finds the table of an entry and binds it to the new game model; three attempts.
// Payloads: EnterGameTablePayload, EntryError, PokerGameModel.
class TakeTableCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 3;
    static constexpr double TIME_OUT_SECONDS = 10;

    explicit TakeTableCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::shared_ptr<server::IResponder> responder();
    void take(std::shared_ptr<ITableModel> table);
    void failWith(const char* key);

    std::shared_ptr<EnterGameTablePayload> payload_;
    std::shared_ptr<EntryError> error_;
    PokerGameModelPtr model_;
    std::shared_ptr<ITableService> tables_;
    std::shared_ptr<ITableFactory> factory_;
    std::shared_ptr<ISessionUser> user_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    logging::LoggerPtr logger_;
};

// The table where a user sits ("guid"); two attempts. Completes with
// std::optional<TableContract> (none: the user sits nowhere).
class GetMyCurrentTableCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 2;
    static constexpr double TIME_OUT_SECONDS = 5;

    explicit GetMyCurrentTableCommand(inject::Injector& injector);
    void executeInternal() override;

private:
    std::string guid_;
    std::shared_ptr<ITableService> tables_;
    logging::LoggerPtr logger_;
};

// Binds the table where the signed-in player sits to the payload model, when there is
// one; any reply succeeds, one attempt.
class TakeCurrentTableCommand final : public inject::AsyncCommand {
public:
    static constexpr double TIME_OUT_SECONDS = 5;

    explicit TakeCurrentTableCommand(inject::Injector& injector);
    void execute() override;

private:
    PokerGameModelPtr model_;
    std::shared_ptr<ITableService> tables_;
    std::shared_ptr<ITableFactory> factory_;
    std::shared_ptr<ISessionUser> user_;
    logging::LoggerPtr logger_;
};

// While a registered sit-and-go is past its registration: when the server seats the
// player at another table than the current one, enters that table.
class CheckCurrentGameAndReplace final : public inject::SequenceCommand {
public:
    explicit CheckCurrentGameAndReplace(inject::Injector& injector);

private:
    void check(const inject::CommandOutcome& outcome);

    std::shared_ptr<PokerGameModelWrapper> wrapper_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<ISessionUser> user_;
    logging::LoggerPtr logger_;
};

// The sit-and-go check that follows every entry and start-up or reconnect restore.
void checkSngTable(inject::Injector& injector);

// Steps that hand work to neighbours.
class TakeSngPlaceStep final : public inject::AsyncCommand {
public:
    explicit TakeSngPlaceStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ISnGTourneyGameService> tourneys_;
};
class DisposeLobbyAssetsStep final : public inject::ICommand {
public:
    explicit DisposeLobbyAssetsStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ILobbyService> lobby_;
};
class DisposeMiniGamesAssetsStep final : public inject::ICommand {
public:
    explicit DisposeMiniGamesAssetsStep(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ILobbyService> lobby_;
};

}  // namespace qx::table
