/*
 * Runs the start-up as one sequence of eighteen steps and reports its progress as a share of 1. To
 * save time, the resources step starts as soon as the configuration is loaded, inside
 * ResourcesHeadStart, which holds its progress and outcome until AwaitResourcesCommand takes them
 * over at the step's proper turn. A run ends in completed, with a success event or an error hook,
 * or in onNetworkLost when the connection drops. Both set ended_ and clear the progress state
 * first, so late callbacks find nothing to report.
 */
#include "app/startup/InitApplicationCommandSequence.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/startup/BootstrapSteps.h"
#include "app/startup/ErrorCommandHooks.h"
#include "app/startup/GetApplicationConfigCommand.h"
#include "app/startup/StartupSteps.h"
#include "base/ApplicationEvent.h"
#include "base/StartupErrors.h"
#include "core/errors/Error.h"
#include "platform/runtime/Boundary.h"
#include "server/session/Neighbours.h"
#include "server/session/SessionListeners.h"
#include "social/commands/SocialCommands.h"

namespace qx::app {

namespace {

// A short tag for telling runs apart in the log: the last five decimal digits of the address, so
// 1234567 gives 34567. Two objects can share it, so it must not serve as a key.
std::string instanceId(const void* self) {
    return "InitApplicationCommandSequence@" +
           std::to_string(reinterpret_cast<std::uintptr_t>(self) % 100000);
}

}  // namespace

// The resources step run ahead of its turn. It keeps the step's outcome until step 16
// asks for it; the file progress reaches the bar only from that turn on.
class ResourcesHeadStart {
public:
    using Done = std::function<void(const inject::CommandOutcome&)>;

    // The child injector lets start() remap the progress callback for this step without changing
    // it for the parent's other users.
    ResourcesHeadStart(inject::Injector& parent, ProgressCallback onProgress)
        : injector_(parent.createChild()), onProgress_(std::move(onProgress)) {}
    ~ResourcesHeadStart() { cancel(); }
    ResourcesHeadStart(const ResourcesHeadStart&) = delete;
    ResourcesHeadStart& operator=(const ResourcesHeadStart&) = delete;

    void start() {
        // Both the configuration step's hook and await() call this. A command that exists, running
        // or ended, is not started a second time.
        if (command_) {
            return;
        }
        // The injector shares the callback, so it may outlive this object. alive_ dies with the
        // object, and the expired weak_ptr then stops the call before this is touched.
        injector_->remap<ProgressCallback>("onProgressCallback")
            .toValue(
                std::make_shared<ProgressCallback>([this, alive = std::weak_ptr<bool>(alive_)](double p) {
                    if (!alive.expired()) {
                        progress(p);
                    }
                }));
        command_ = std::make_unique<StartupStep<step::PREPARE_RESOURCES>>(*injector_);
        // Registered before execute, because the step may end inside that call and its outcome
        // would be lost.
        command_->registerCompleteCallback([this](const inject::CommandOutcome& outcome) { ended(outcome); });
        try {
            command_->execute();
        } catch (...) {
            // If the step had already ended before it threw, its outcome has been delivered and
            // must not be followed by a second one.
            if (command_->isRunning()) {
                command_->dispatchFailure(std::current_exception());
            }
        }
    }

    // Step 16's turn: the progress held so far reaches the bar in order, as if the step had
    // run now; done gets the outcome then, or when the step ends.
    void await(Done done) {
        // Covers the case where the step was not started ahead; otherwise it changes nothing.
        start();
        awaited_ = true;
        done_ = std::move(done);
        // held_ is emptied by the exchange, so a value is sent once. With 0.2 and 0.5 held, the
        // bar gets both in that order, and later values go straight to it as awaited_ is already
        // set.
        for (const double p : std::exchange(held_, {})) {
            onProgress_(p);
        }
        // An outcome that came early is delivered at once. done_ is cleared before the call, as
        // the callback may re-enter this object and a moved-from std::function has no specified
        // state.
        if (outcome_ && done_) {
            Done now = std::move(done_);
            done_ = nullptr;
            now(*outcome_);
        }
    }

    void cancel() {
        // Cleared first, so that an outcome reported by the cancelling does not reach the waiting
        // step.
        done_ = nullptr;
        if (command_ && command_->isRunning()) {
            command_->cancel();
        }
    }

private:
    void progress(double p) {
        if (awaited_) {
            onProgress_(p);
        } else {
            held_.push_back(p);
        }
    }

    void ended(const inject::CommandOutcome& outcome) {
        // Stored even when nobody waits yet; await() then finds it.
        outcome_ = outcome;
        if (Done done = std::move(done_)) {
            done_ = nullptr;
            done(outcome);
        }
    }

    std::unique_ptr<inject::Injector> injector_;
    ProgressCallback onProgress_;
    std::unique_ptr<inject::AsyncCommand> command_;
    std::optional<inject::CommandOutcome> outcome_;
    std::vector<double> held_;
    Done done_;
    bool awaited_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

namespace {

// Step 16: the end of the resources step started ahead.
class AwaitResourcesCommand final : public inject::AsyncCommand {
public:
    // The instance is the one that addSteps hands over with withPayload.
    explicit AwaitResourcesCommand(inject::Injector& injector)
        : resources_(injector.getInstance<ResourcesHeadStart>()) {}

    void execute() override {
        // The sequence shares ResourcesHeadStart, which can thus outlive this command; guarded
        // keeps a late outcome from reaching a command that is gone.
        resources_->await(guarded([this](const inject::CommandOutcome& outcome) {
            dispatchComplete(outcome.success, outcome.data, outcome.error);
        }));
    }

    void cancel() override {
        resources_->cancel();
        AsyncCommand::cancel();
    }

private:
    std::shared_ptr<ResourcesHeadStart> resources_;
};

}  // namespace

InitApplicationCommandSequence::InitApplicationCommandSequence(inject::Injector& injector)
    : SequenceCommand(injector),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      commands_(injector.getInstance<inject::DirectCommandMap>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

// The network listener captures this, so it must be removed before the object goes.
InitApplicationCommandSequence::~InitApplicationCommandSequence() {
    stopNetworkWatch();
    dropResourcesHeadStart();
}

void InitApplicationCommandSequence::execute() {
    start(false);
}

void InitApplicationCommandSequence::executeAfterLogout() {
    start(true);
}

void InitApplicationCommandSequence::start(bool afterLogout) {
    afterLogout_ = afterLogout;
    logger_->debug("execute {0}", instanceId(this));
    addSteps();
    // One step's share of the bar, 1/18. It and progressEvent_ must be set before the sequence
    // starts, since a step may report progress at once.
    part_ = 1.0 / STEP_COUNT;
    progressEvent_ = std::make_shared<ApplicationEvent>(ApplicationEvent::LOAD_PROGRESS);
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) { completed(outcome); });
    SequenceCommand::execute();
}

void InitApplicationCommandSequence::addSteps() {
    auto notAfterLogout = [this](inject::Injector&) { return !afterLogout_; };
    ProgressCallback onProgress = [this, alive = std::weak_ptr<bool>(alive_)](double p) {
        if (alive.expired() || ended_) {
            return;
        }
        // p moves the bar within the current step's share: with 15 steps done and p at 0.5 the
        // value is 15/18 + 0.5/18, about 0.861.
        reportProgress(ratio_ + part_ * p, "+progress: {0}");
    };
    // Created for a run after a sign-out too, but there the guards skip both the step that starts
    // it and the one that awaits it.
    resources_ = std::make_shared<ResourcesHeadStart>(injector(), onProgress);
    addStep<BootstrapInitPreloaderCommand>();
    addStep<BootstrapLoadPreloaderLocaleCommand>();
    // The resources' step reads the configuration; the run after a sign-out skips both.
    addStep<BootstrapLoadConfigCommand>()
        .withGuard(notAfterLogout)
        .withHook([this](const inject::CommandOutcome& outcome) {
            // The network may be lost while the configuration loads; ended_ then keeps the
            // resources step from starting in a run that is over.
            if (outcome.success && !ended_) {
                resources_->start();
            }
        });
    addStep<StartupStep<step::NETWORK_CONNECTED_LISTENER>>().withHook(
        [this](const inject::CommandOutcome& outcome) {
            // An id of 0 means no listener, so the test prevents a second registration whose id
            // would overwrite the first.
            if (outcome.success && !ended_ && networkListener_ == 0) {
                networkListener_ = dispatcher_->addEventListener(ApplicationEvent::NETWORK_NOT_CONNECTED,
                                                                 [this](events::Event&) { onNetworkLost(); });
            }
        });
    addStep<social::BootstrapSocialAuthCommand>();
    addStep<social::BootstrapGetMyUserSocialModelCommand>();
    addStep<StartupStep<step::PREPARE_REMOTE_SERVICE>>();
    // The listeners start between connecting and SERVER_AUTH, so they are already in place for the
    // steps that follow.
    addStep<StartupStep<step::SERVER_CONNECT>>().withHook([this](const inject::CommandOutcome& outcome) {
        if (outcome.success) {
            startSessionListeners();
        }
    });
    addStep<StartupStep<step::SERVER_AUTH>>();
    addStep<StartupStep<step::CREATE_NEW_USER>>();
    addStep<StartupStep<step::SERVER_REGISTER>>();
    addStep<StartupStep<step::CHECK_APP_VERSION>>();
    addStep<StartupStep<step::START_SEND_KEEP_ALIVE>>();
    addStep<social::BootstrapUpdateSocialProfileCommand>();
    addStep<StartupStep<step::GET_MY_USER_INFO>>();
    // The number of addStep calls here must equal STEP_COUNT, or a full run would not end at
    // exactly 1.
    addStep<AwaitResourcesCommand>().withGuard(notAfterLogout).withPayload(resources_);
    addStep<GetApplicationConfigCommand>().withGuard(notAfterLogout);
    addStep<StartupStep<step::INIT_USER>>();
}

// Each listener is optional: one that is not mapped is passed over and the others still start.
void InitApplicationCommandSequence::startSessionListeners() {
    auto& injector = this->injector();
    if (auto listener = injector.tryGetInstance<server::IDestroySessionListener>()) {
        listener->start();
    }
    if (auto listener = injector.tryGetInstance<server::IGameBanListener>()) {
        listener->start();
    }
    if (auto listener = injector.tryGetInstance<server::ITechnicalWorksListener>()) {
        listener->start();
    }
    if (auto service = injector.tryGetInstance<server::IVideoBanService>()) {
        service->start();
    }
    if (auto service = injector.tryGetInstance<server::IWarningVideoBanService>()) {
        service->start();
    }
}

void InitApplicationCommandSequence::stepSucceeded(std::size_t, bool) {
    // Counted, not summed: eighteen additions of 1/18 overshoot 1.
    ++stepsDone_;
    ratio_ = static_cast<double>(stepsDone_) / STEP_COUNT;
    reportProgress(ratio_, "-progress: {0}");
}

void InitApplicationCommandSequence::reportProgress(double value, const char* line) {
    // The event is gone once the run has ended, which silences late reports. During a run the same
    // object is sent again with new data, so a receiver should copy the value instead of keeping
    // the event.
    if (!progressEvent_) {
        return;
    }
    auto& event = static_cast<ApplicationEvent&>(*progressEvent_);
    event.data() = value;
    logger_->debug(line, value);
    dispatcher_->dispatchEvent(event);
}

void InitApplicationCommandSequence::dropResourcesHeadStart() {
    // Kept, not freed: this may run inside the step's own report.
    if (resources_) {
        resources_->cancel();
    }
}

void InitApplicationCommandSequence::onNetworkLost() {
    // Set before cancel(), so that hooks and progress callbacks running during the cancelling see
    // that the run is over.
    ended_ = true;
    cancel();
    dropResourcesHeadStart();
    stepsDone_ = 0;
    ratio_ = 0;
    part_ = 0;
    progressEvent_.reset();
    logger_->warn("network not connected");
    stopNetworkWatch();
    // The hook is chosen here directly: a lost network brings no error object to look up in the
    // table.
    commands_->map<ServerConnectionErrorCommandHook>().execute();
}

void InitApplicationCommandSequence::stopNetworkWatch() {
    // Resetting the id makes a repeated call harmless, as when the destructor follows a finished
    // run.
    if (networkListener_ != 0) {
        dispatcher_->removeEventListener(ApplicationEvent::NETWORK_NOT_CONNECTED, networkListener_);
        networkListener_ = 0;
    }
}

void InitApplicationCommandSequence::completed(const inject::CommandOutcome& outcome) {
    // All the run's state is cleared before the event or the hook goes out, so their receivers
    // meet a finished run and no progress can follow the final message.
    ended_ = true;
    stopNetworkWatch();
    dropResourcesHeadStart();
    stepsDone_ = 0;
    ratio_ = 0;
    part_ = 0;
    progressEvent_.reset();
    if (outcome.success) {
        logger_->debug("complete: {0}", true);
        dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::INIT_APPLICATION_COMPLETE);
        return;
    }
    logger_->fatal("complete handler error, {0}", runtime::errorMessage(outcome.error));
    runStartupErrorHook(outcome.error, *commands_, *logger_);
}

}  // namespace qx::app
