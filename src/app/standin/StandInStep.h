#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/IRuntime.h"

namespace qx::app {

// The inert form of a step whose subsystem is not built yet: it says so and succeeds
// on the next turn of the loop, as a real asynchronous step would.
class StandInStep : public inject::AsyncCommand {
public:
    StandInStep(inject::Injector& injector, std::string name)
        : name_(std::move(name)),
          runtime_(injector.getInstance<runtime::IRuntime>()),
          logger_(injector.getInstance<logging::ILogger>()) {}

    void execute() override {
        logger_->warn("stand-in: {0}", name_);
        runtime_->post(guarded([this] { work(); }));
    }

protected:
    // What the stand-in does when its turn comes; success by default.
    virtual void work() { dispatchComplete(true); }

private:
    std::string name_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    logging::LoggerPtr logger_;
};

// A plain command that only says it is a stand-in.
class StandInCommand : public inject::ICommand {
public:
    StandInCommand(inject::Injector& injector, std::string name)
        : name_(std::move(name)), logger_(injector.getInstance<logging::ILogger>()) {}
    void execute() override { logger_->warn("stand-in: {0}", name_); }

private:
    std::string name_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::app

namespace qx::app {

// Runs the command mapped under name (a named inject::CommandFactory) when its
// feature is built, else says it is a stand-in.
inline void runOrStandIn(inject::Injector& injector, const std::string& name) {
    if (auto factory = injector.tryGetInstance<inject::CommandFactory>(name)) {
        (*factory)(injector)->execute();
        return;
    }
    injector.getInstance<logging::ILogger>()->warn("stand-in: {0}", name);
}

}  // namespace qx::app
