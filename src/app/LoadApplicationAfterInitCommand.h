#pragma once

#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::app {

// After a successful start-up: brings the player to the first screen. Every step
// runs whatever the one before did; nothing waits for the outcome.
class LoadApplicationAfterInitCommand final : public inject::SequenceCommand {
public:
    explicit LoadApplicationAfterInitCommand(inject::Injector& injector);
    void execute() override;

private:
    logging::LoggerPtr logger_;
};

}  // namespace qx::app
