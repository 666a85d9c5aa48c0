#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "platform/runtime/IRuntime.h"
#include "platform/runtime/NextTurnRelease.h"

namespace qx::inject {

using GuardCheck = std::function<bool(Injector&)>;
using HookRun = std::function<void(Injector&)>;
using CommandFactory = std::function<std::unique_ptr<ICommand>(Injector&)>;
// Maps what one run of a command is given (its payloads) into the run's own injector.
using InjectorSetup = std::function<void(Injector&)>;

template <class G>
GuardCheck guardOf() {
    static_assert(std::is_base_of_v<IGuard, G>, "a guard derives from IGuard");
    return [](Injector& injector) { return injector.instantiate<G>()->approve(); };
}

template <class H>
HookRun hookOf() {
    static_assert(std::is_base_of_v<IHook, H>, "a hook derives from IHook");
    return [](Injector& injector) { injector.instantiate<H>()->hook(); };
}

template <class C>
CommandFactory commandOf() {
    static_assert(std::is_base_of_v<ICommand, C>, "a command derives from ICommand");
    return [](Injector& injector) -> std::unique_ptr<ICommand> { return injector.instantiate<C>(); };
}

// Builds and asks the guards in order; false at the first refusal (later guards are not built).
bool approveAll(const std::vector<GuardCheck>& guards, Injector& injector);

// Executes commands and keeps the asynchronous ones (with the injector they were made
// with) alive until they complete or are cancelled. A finished command is freed on the
// next turn of the loop, never inside its own completion.
class CommandKeeper {
public:
    explicit CommandKeeper(runtime::IRuntime& runtime);
    ~CommandKeeper();
    CommandKeeper(const CommandKeeper&) = delete;
    CommandKeeper& operator=(const CommandKeeper&) = delete;

    // Executes the command, or runs `execute` on it when given (a command with another
    // entry operation). An exception from the command cancels it and reaches the caller.
    // Returns the injector while it is still held (an asynchronous command), else nullptr.
    Injector* run(std::unique_ptr<Injector> injector, std::unique_ptr<ICommand> command,
                  const std::function<void(ICommand&)>& execute = {});

    std::size_t runningCount() const { return running_.size(); }

private:
    struct Held {
        std::unique_ptr<Injector> injector;
        std::unique_ptr<ICommand> command;
    };
    void release(AsyncCommand* command);

    std::unordered_map<AsyncCommand*, Held> running_;
    runtime::NextTurnRelease<Held> finished_;
};

}  // namespace qx::inject
