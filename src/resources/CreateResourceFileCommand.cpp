/*
 * Writes one packed file into the resource folder, giving a failed save a second attempt. execute
 * wires up the saver once and executeInternal makes an attempt, finding the target path and the
 * packed bytes before handing them to the saver. A save error goes through dispatchFail, which
 * applies the attempt limit, while a bad path or an absent pack entry ends the command at once
 * through finish.
 */
#include "resources/CreateResourceFileCommand.h"

#include "base/StartupErrors.h"
#include "core/logging/ILogger.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/Injector.h"
#include "resources/FileSaver.h"
#include "resources/ResPack.h"
#include "resources/ResourceService.h"

namespace qx::resources {

namespace {

async::Error assetsError(const std::string& message) {
    return std::make_exception_ptr(AssetsError(AssetsError::ASSETS_LOAD_ERROR, nullptr, message));
}

}  // namespace

CreateResourceFileCommand::CreateResourceFileCommand(inject::Injector& injector)
    : CreateResourceFileCommand(*injector.getInstance<ResourceService>(),
                                *injector.getInstance<ResourceConfig>()) {}

// The service is held by reference and must outlive the command; the configuration is the
// command's own copy.
CreateResourceFileCommand::CreateResourceFileCommand(ResourceService& service, ResourceConfig config)
    : service_(service), config_(std::move(config)) {}

CreateResourceFileCommand::~CreateResourceFileCommand() = default;

void CreateResourceFileCommand::execute() {
    setLimit(ATTEMPTS);
    saver_ = std::make_unique<FileSaver>(service_.worker(), service_.writer());
    // The signals are connected here and not in executeInternal, since a repeated attempt uses the
    // same saver and would otherwise run each handler twice.
    saver_->complete().connect([this] {
        service_.logger()->debug("file saved: {0}", config_.path);
        finish(true);
    });
    saver_->error().connect([this](const async::Error& error) {
        service_.logger()->error("error save file: {0}, error: {1}", config_.path, async::describe(error));
        dispatchFail(assetsError("cannot save " + config_.path + ": " + async::describe(error)));
    });
    executeInternal();
}

void CreateResourceFileCommand::executeInternal() {
    const std::optional<std::filesystem::path> target = service_.getResFileByPath(config_.path);
    if (!target) {
        service_.logger()->error("error save file: {0}, error: {1}", config_.path,
                                 "path outside the directory");
        // Ends without another attempt, because the same path would be refused again; the same
        // goes for an entry that is not in the pack.
        finish(false, assetsError("resource path outside the directory: " + config_.path));
        return;
    }
    const std::optional<std::span<const std::uint8_t>> bytes = service_.packed(config_);
    if (!bytes) {
        service_.logger()->error("error save file: {0}, error: {1}", config_.path, "not in the pack");
        finish(false, assetsError("no packed resource " + config_.memberName()));
        return;
    }
    saver_->save(*target, *bytes);
}

void CreateResourceFileCommand::cancel() {
    // The saver exists only once execute has run, so a command cancelled before that has nothing
    // to stop.
    if (saver_) {
        saver_->destroy();
    }
    ExecuteLimitCommand::cancel();
}

void CreateResourceFileCommand::finish(bool success, async::Error error) {
    if (saver_) {
        // The saver is shut down but not deleted, because finish can be called from inside the
        // saver's own complete signal.
        saver_->destroy();
    }
    if (success) {
        dispatchComplete(true);
    } else {
        // Goes straight to the base class's completion instead of dispatchFail, so the failure is
        // final even when attempts remain.
        ExecuteLimitCommand::dispatchComplete(false, {}, std::move(error));
    }
}

async::Promise<void> CreateResourceFileCommand::run(ResourceService& service, ResourceConfig config) {
    async::Deferred<void> deferred(service.runtime());
    auto command = std::make_unique<CreateResourceFileCommand>(service, std::move(config));
    command->registerCompleteCallback([deferred](const inject::CommandOutcome& outcome) mutable {
        if (outcome.success) {
            deferred.resolve();
        } else {
            deferred.reject(outcome.error);
        }
    });
    // The injector can be empty because the command already has its service and configuration. The
    // callback is registered before this call, as the command is moved away here and may end
    // during it.
    service.keeper().run(std::make_unique<inject::Injector>(), std::move(command));
    return deferred.promise();
}

}  // namespace qx::resources
