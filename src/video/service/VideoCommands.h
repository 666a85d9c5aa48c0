#pragma once

#include <memory>

#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "server/IResponder.h"
#include "server/RetryingRequestCommand.h"
#include "video/service/TableVideoService.h"

namespace qx::server {
class IMediaProvider;
}

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class IPromptManager;
}

namespace qx::video {

class IMediaService;

// Lets a seat's stream be asked for only while a player sits there and is not away.
class GetStreamByPlayerIndexAwayGuard final : public inject::IGuard {
public:
    explicit GetStreamByPlayerIndexAwayGuard(inject::Injector& injector);
    bool approve() override;

private:
    std::optional<SeatStreamRequest> request_;
};

// Asks the server for a seat's stream record (up to 3 attempts, each sent 1 s after
// it starts with a 30 s time-out) and hands the first record to the table video
// service when it still names this table, that seat and its player. Cancelled when
// the game goes.
class GetStreamByPlayerIndexCommand final : public server::RetryingRequestCommand {
public:
    static constexpr int ATTEMPTS = 3;
    static constexpr double TIME_OUT_SECONDS = 30;

    explicit GetStreamByPlayerIndexCommand(inject::Injector& injector);
    ~GetStreamByPlayerIndexCommand() override;

    void execute() override;
    void executeInternal() override;
    void cancel() override;
    void dispatchComplete(bool success, std::any data = {}, async::Error error = {}) override;

private:
    void onResult(const server::Result& result);
    void stopListening();

    std::optional<SeatStreamRequest> request_;
    std::shared_ptr<IMediaService> media_;
    std::shared_ptr<TableVideoService> service_;
    logging::LoggerPtr log_;
    events::ListenerId destroyListener_ = 0;
};

// Announces the own stream: "announceVideoStream" {stream: the record}, 30 s, one try.
class AnnounceStreamPlayer final : public inject::ICommand {
public:
    explicit AnnounceStreamPlayer(inject::Injector& injector);
    void execute() override;

private:
    std::optional<StreamContract> record_;
    std::shared_ptr<server::IMediaProvider> provider_;
    logging::LoggerPtr log_;
};

// The own camera delivers nothing: a prompt, and at a cash table the seat is left.
class CameraErrorCommand final : public inject::ICommand {
public:
    explicit CameraErrorCommand(inject::Injector& injector);
    void execute() override;

private:
    table::PokerGameModelPtr game_;
    std::shared_ptr<theme::IPromptManager> prompts_;
    std::shared_ptr<locale::ILocaleUtil> texts_;
    std::shared_ptr<IQXEventDispatcher> bus_;
};

}  // namespace qx::video
