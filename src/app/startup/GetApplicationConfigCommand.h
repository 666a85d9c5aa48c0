#pragma once

#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::app {

// Start-up step 17: the server configurations, each only while it is not loaded yet;
// the first that cannot be loaded fails the step with its error.
class GetApplicationConfigCommand final : public inject::SequenceCommand {
public:
    explicit GetApplicationConfigCommand(inject::Injector& injector);
    void execute() override;

private:
    logging::LoggerPtr logger_;
};

}  // namespace qx::app
