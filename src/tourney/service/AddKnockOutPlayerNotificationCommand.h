#pragma once

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"

namespace qx::tourney {

// "on_knockout_player": the notification that the player knocked someone out.
class AddKnockOutPlayerNotificationCommand final : public inject::ICommand {
public:
    explicit AddKnockOutPlayerNotificationCommand(inject::Injector& injector);
    void execute() override;

private:
    inject::Injector& injector_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::tourney
