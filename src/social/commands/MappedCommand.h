#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/Injector.h"

namespace qx::social {

// A step whose command belongs to a folder above this one: the context maps the
// command's factory under the step's name (Tag::name), e.g.
//     injector.map<inject::CommandFactory>("ServerDisconnectCommand").toValue(...);
// The step completes when that command does; a missing mapping fails the step.
template <class Tag>
class MappedCommand final : public inject::AsyncCommand {
public:
    explicit MappedCommand(inject::Injector& injector)
        : command_((*injector.getInstance<inject::CommandFactory>(Tag::name))(injector)) {}

    void execute() override {
        auto* async = dynamic_cast<inject::AsyncCommand*>(command_.get());
        if (async != nullptr) {
            async->registerCompleteCallback(guarded([this](const inject::CommandOutcome& outcome) {
                dispatchComplete(outcome.success, outcome.data, outcome.error);
            }));
        }
        command_->execute();
        if (async == nullptr) {
            dispatchComplete(true);
        }
    }

    void cancel() override {
        if (auto* async = dynamic_cast<inject::AsyncCommand*>(command_.get())) {
            async->cancel();
        }
        inject::AsyncCommand::cancel();
    }

private:
    std::unique_ptr<inject::ICommand> command_;
};

}  // namespace qx::social
