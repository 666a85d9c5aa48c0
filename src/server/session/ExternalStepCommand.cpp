#include "server/session/ExternalStepCommand.h"

#include <stdexcept>

#include "platform/inject/Injector.h"

namespace qx::server {

ExternalStepCommand::ExternalStepCommand(inject::Injector& injector, const char* name)
    : injector_(injector), name_(name) {}

ExternalStepCommand::~ExternalStepCommand() = default;

void ExternalStepCommand::execute() {
    auto factory = injector_.tryGetInstance<inject::CommandFactory>(name_);
    if (!factory || !*factory) {
        throw std::logic_error("No command mapped for the step " + name_);
    }
    command_ = (*factory)(injector_);
    if (auto* async = dynamic_cast<inject::AsyncCommand*>(command_.get())) {
        async->registerCompleteCallback(guarded([this](const inject::CommandOutcome& outcome) {
            dispatchComplete(outcome.success, outcome.data, outcome.error);
        }));
        async->execute();
        return;
    }
    command_->execute();
    dispatchComplete(true);
}

void ExternalStepCommand::cancel() {
    if (auto* async = dynamic_cast<inject::AsyncCommand*>(command_.get())) {
        async->cancel();
    }
    AsyncCommand::cancel();
}

}  // namespace qx::server
