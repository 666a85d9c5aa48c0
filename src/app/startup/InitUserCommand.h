#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::app {

// Loads the player's currencies, achievements, collections, respects, available
// respects, chat identity, black list and bonuses, subscribing to each one's pushes
// as it arrives, then to the lobby, chat, gift, tourney, level, VIP, friend and
// profile pushes, and asks for the missed notifications. Stops at the first failing
// step (without an error: the start-up then ends in its default hook).
class InitUserCommand final : public inject::SequenceCommand {
public:
    // The steps and subscriptions of features built elsewhere, run by these names.
    static constexpr char GET_CHAT_USER[] = "GetChatUserCommand";
    static constexpr char GET_USER_BLACK_LIST[] = "GetUserBlackListCommand";
    static constexpr char INIT_BONUSES[] = "InitBonusesCommand";
    static constexpr char CHAT_VIOLATIONS[] = "ChatUserService.addChatViolationListener";
    static constexpr char CHAT_UNBAN[] = "ChatUserService.addChatUnbanListener";

    explicit InitUserCommand(inject::Injector& injector);
    void execute() override;

private:
    void subscribeAll();

    logging::LoggerPtr logger_;
};

}  // namespace qx::app
