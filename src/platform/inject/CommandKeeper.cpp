/*
 * Asks guards, executes commands, and holds an asynchronous command together with its injector
 * while it works. Its onFinished_ handler calls release(), which moves the pair from running_ to
 * finished_, to be freed later. A plain command does not outlive the call to run().
 */
#include "platform/inject/CommandKeeper.h"

namespace qx::inject {

bool approveAll(const std::vector<GuardCheck>& guards, Injector& injector) {
    for (const auto& guard : guards) {
        if (!guard(injector)) {
            return false;
        }
    }
    return true;
}

CommandKeeper::CommandKeeper(runtime::IRuntime& runtime) : finished_(runtime) {}

CommandKeeper::~CommandKeeper() {
    // Running commands go with their owner; none of them is called again.
    for (auto& [command, held] : running_) {
        // Cuts the way back into release(), which would alter running_ while it is being
        // destroyed.
        command->onFinished_ = nullptr;
    }
}

Injector* CommandKeeper::run(std::unique_ptr<Injector> injector, std::unique_ptr<ICommand> command,
                             const std::function<void(ICommand&)>& execute) {
    ICommand& target = *command;
    auto* async = dynamic_cast<AsyncCommand*>(command.get());
    if (async == nullptr) {
        // Done when execute returns; freed here, after it has returned.
        if (execute) {
            execute(target);
        } else {
            target.execute();
        }
        return nullptr;
    }
    Injector* held = injector.get();
    // Must come before execution: a command may complete inside execute(), and release() then has
    // to find the entry.
    running_.emplace(async, Held{std::move(injector), std::move(command)});
    async->onFinished_ = [this, async] { release(async); };
    try {
        if (execute) {
            execute(target);
        } else {
            target.execute();
        }
    } catch (...) {
        // If the command had already completed before it threw, it has been released and this does
        // nothing.
        async->cancel();
        throw;
    }
    return held;
}

void CommandKeeper::release(AsyncCommand* command) {
    auto it = running_.find(command);
    if (it == running_.end()) {
        return;
    }
    finished_.add(std::move(it->second));
    running_.erase(it);
}

}  // namespace qx::inject
