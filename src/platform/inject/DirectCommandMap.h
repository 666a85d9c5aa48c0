#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/CommandKeeper.h"

namespace qx::inject {

// Runs a command at once, without an event, with typed payloads that the command
// receives by injection (under their type and an optional name).
//
//     directCommandMap.map<LoadCommand>().withPayload<ProgressCallback>(onProgress,
//     "onProgressCallback").execute();
class DirectCommandMap {
public:
    template <class C>
    class Run {
    public:
        template <class... G>
        Run& withGuards() {
            (guards_.push_back(guardOf<G>()), ...);
            return *this;
        }
        Run& withGuard(GuardCheck guard) {
            guards_.push_back(std::move(guard));
            return *this;
        }
        template <class T>
        Run& withPayload(std::shared_ptr<T> value, std::string name = {}) {
            setups_.push_back([value = std::move(value), name = std::move(name)](Injector& injector) {
                injector.remap<T>(name).toValue(value);
            });
            return *this;
        }
        template <class T>
        Run& withPayload(T value, std::string name = {}) {
            return withPayload<T>(std::make_shared<T>(std::move(value)), std::move(name));
        }
        // Called at completion (at once for a plain command).
        Run& withCompleteCallback(AsyncCommand::CompleteCallback callback) {
            callback_ = std::move(callback);
            return *this;
        }

        // False when a guard refused and nothing ran.
        bool execute() {
            return run([](C& command) { command.execute(); });
        }
        // Runs the command through another entry operation of its own.
        bool execute(const std::function<void(C&)>& entry) { return run(entry); }

    private:
        friend class DirectCommandMap;
        explicit Run(DirectCommandMap& map) : map_(map) {}

        bool run(const std::function<void(C&)>& entry) {
            auto injector = map_.injector_.createChild();
            for (const auto& setup : setups_) {
                setup(*injector);
            }
            if (!approveAll(guards_, *injector)) {
                return false;
            }
            std::unique_ptr<C> command = injector->instantiate<C>();
            auto callback = std::move(callback_);
            if constexpr (std::is_base_of_v<AsyncCommand, C>) {
                command->registerCompleteCallback(callback);
                map_.keeper_.run(std::move(injector), std::move(command),
                                 [&entry](ICommand& c) { entry(static_cast<C&>(c)); });
            } else {
                map_.keeper_.run(std::move(injector), std::move(command),
                                 [&entry](ICommand& c) { entry(static_cast<C&>(c)); });
                if (callback) {
                    callback(CommandOutcome{true, {}, {}});
                }
            }
            return true;
        }

        DirectCommandMap& map_;
        std::vector<GuardCheck> guards_;
        std::vector<InjectorSetup> setups_;
        AsyncCommand::CompleteCallback callback_;
    };

    DirectCommandMap(Injector& injector, CommandKeeper& keeper) : injector_(injector), keeper_(keeper) {}

    template <class C>
    Run<C> map() {
        static_assert(std::is_base_of_v<ICommand, C>, "a command derives from ICommand");
        return Run<C>(*this);
    }

private:
    Injector& injector_;
    CommandKeeper& keeper_;
};

}  // namespace qx::inject
