#include "app/startup/InitApplicationCommandSequence.h"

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

std::string instanceId(const void* self) {
    return "InitApplicationCommandSequence@" +
           std::to_string(reinterpret_cast<std::uintptr_t>(self) % 100000);
}

}  // namespace

InitApplicationCommandSequence::InitApplicationCommandSequence(inject::Injector& injector)
    : SequenceCommand(injector),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      commands_(injector.getInstance<inject::DirectCommandMap>()),
      logger_(injector.getInstance<logging::ILogger>()) {}

InitApplicationCommandSequence::~InitApplicationCommandSequence() {
    stopNetworkWatch();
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
    part_ = 1.0 / STEP_COUNT;
    progressEvent_ = std::make_shared<ApplicationEvent>(ApplicationEvent::LOAD_PROGRESS);
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) { completed(outcome); });
    SequenceCommand::execute();
}

void InitApplicationCommandSequence::addSteps() {
    auto notAfterLogout = [this](inject::Injector&) { return !afterLogout_; };
    addStep<BootstrapInitPreloaderCommand>();
    addStep<BootstrapLoadPreloaderLocaleCommand>();
    addStep<BootstrapLoadConfigCommand>().withGuard(notAfterLogout);
    addStep<StartupStep<step::NETWORK_CONNECTED_LISTENER>>().withHook(
        [this](const inject::CommandOutcome& outcome) {
            if (outcome.success && !ended_ && networkListener_ == 0) {
                networkListener_ = dispatcher_->addEventListener(ApplicationEvent::NETWORK_NOT_CONNECTED,
                                                                 [this](events::Event&) { onNetworkLost(); });
            }
        });
    addStep<social::BootstrapSocialAuthCommand>();
    addStep<social::BootstrapGetMyUserSocialModelCommand>();
    addStep<StartupStep<step::PREPARE_REMOTE_SERVICE>>();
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
    ProgressCallback onProgress = [this, alive = std::weak_ptr<bool>(alive_)](double p) {
        if (alive.expired() || ended_) {
            return;
        }
        reportProgress(ratio_ + part_ * p, "+progress: {0}");
    };
    addStep<StartupStep<step::PREPARE_RESOURCES>>()
        .withGuard(notAfterLogout)
        .withPayload(onProgress, "onProgressCallback");
    addStep<GetApplicationConfigCommand>().withGuard(notAfterLogout);
    addStep<StartupStep<step::INIT_USER>>();
}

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
    if (!progressEvent_) {
        return;
    }
    auto& event = static_cast<ApplicationEvent&>(*progressEvent_);
    event.data() = value;
    logger_->debug(line, value);
    dispatcher_->dispatchEvent(event);
}

void InitApplicationCommandSequence::onNetworkLost() {
    ended_ = true;
    cancel();
    stepsDone_ = 0;
    ratio_ = 0;
    part_ = 0;
    progressEvent_.reset();
    logger_->warn("network not connected");
    stopNetworkWatch();
    commands_->map<ServerConnectionErrorCommandHook>().execute();
}

void InitApplicationCommandSequence::stopNetworkWatch() {
    if (networkListener_ != 0) {
        dispatcher_->removeEventListener(ApplicationEvent::NETWORK_NOT_CONNECTED, networkListener_);
        networkListener_ = 0;
    }
}

void InitApplicationCommandSequence::completed(const inject::CommandOutcome& outcome) {
    ended_ = true;
    stopNetworkWatch();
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
