#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/SequenceCommand.h"
#include "table/model/game/PokerGameModel.h"

namespace qx {
class UserBaseModel;
}

namespace qx::table {

class IGameService;
class ITourneyService;
class ITableVideoService;
class IEntryPointPopups;
class PokerGameModelWrapper;

// Tears the current table down: video, pushes and hand events, the own seat (unless
// "ignoreLeavePlace"), then the model itself, so that no table is current. Runs every
// step; only a failed seat release fails it, after everything else was done.
class DestroyCurrentPokerGameCommand final : public inject::SequenceCommand {
public:
    static constexpr const char* IGNORE_LEAVE_PLACE = "ignoreLeavePlace";

    explicit DestroyCurrentPokerGameCommand(inject::Injector& injector);
    void execute() override;
    void dispatchComplete(bool success, std::any data = {}, async::Error error = {}) override;

private:
    std::shared_ptr<PokerGameModelWrapper> wrapper_;
    PokerGameModelPtr model_;
    std::shared_ptr<ITableVideoService> video_;
    std::shared_ptr<inject::RelaxedEventMap> relaxed_;
    logging::LoggerPtr logger_;
};

// Stops following the table: hand events, table topic and chat, push handlers, and a
// tourney table's updates. Payload: the game model.
class UnSubscribeOnGameUpdateCommand final : public inject::ICommand {
public:
    explicit UnSubscribeOnGameUpdateCommand(inject::Injector& injector);
    void execute() override;

private:
    PokerGameModelPtr model_;
    std::shared_ptr<IGameService> games_;
    std::shared_ptr<ITourneyService> tourneys_;
    std::shared_ptr<inject::CommandMap> commandMap_;
};

// Reopens the popup the table was entered from, at most one, then clears the record.
// Payload: EntryGamePointData.
class BackToEntryPointCommand final : public inject::ICommand {
public:
    explicit BackToEntryPointCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<EntryGamePointData> data_;
    std::shared_ptr<IEntryPointPopups> popups_;
    std::shared_ptr<UserBaseModel> me_;
};

}  // namespace qx::table
