/*
 * Reads one locale file from the resource folder into a shared payload, as a command that finishes
 * asynchronously. execute resolves the path, hands the reading to a FileLoader on the service's
 * worker and reports success or an AssetsError. run wraps the same command in a promise for
 * callers without a command map.
 */
#include "resources/LoadLocaleFileCommand.h"

#include "base/StartupErrors.h"
#include "core/locale/LocaleDataPayload.h"
#include "core/logging/ILogger.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/Injector.h"
#include "resources/FileLoader.h"
#include "resources/ResourceService.h"

namespace qx::resources {

LoadLocaleFileCommand::LoadLocaleFileCommand(inject::Injector& injector)
    : LoadLocaleFileCommand(*injector.getInstance<ResourceService>(),
                            *injector.getInstance<std::string>(LOCALE_FILE),
                            injector.getInstance<locale::LocaleDataPayload>()) {}

// The service is held by reference and must outlive the command; the payload is shared, so its
// text remains available to whoever else holds it.
LoadLocaleFileCommand::LoadLocaleFileCommand(ResourceService& service, std::string localeFile,
                                             std::shared_ptr<locale::LocaleDataPayload> payload)
    : service_(service), localeFile_(std::move(localeFile)), payload_(std::move(payload)) {}

// Defined here because the header only declares FileLoader, and unique_ptr needs the complete type
// to delete it.
LoadLocaleFileCommand::~LoadLocaleFileCommand() = default;

void LoadLocaleFileCommand::execute() {
    service_.logger()->debug("load locale file: {0}", localeFile_);
    const std::optional<std::filesystem::path> file = service_.getResFileByPath(localeFile_);
    std::error_code ec;
    // With the error code, a failing file system check counts as a missing file instead of
    // throwing.
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        service_.logger()->error("Locale file '" + localeFile_ + "' not exists");
        fail("Locale file '" + localeFile_ + "' not exists");
        return;
    }
    loader_ = std::make_unique<FileLoader>(service_.worker());
    loader_->load(
        *file,
        [this](const std::string& bytes) {
            loader_->destroy();
            // Filled before completion is announced, since the callback registered in run reads
            // the text at that moment.
            payload_->stringLocaleData = bytes;
            dispatchComplete(true);
        },
        [this](const async::Error& error) {
            service_.logger()->error("load locale: {0}", async::describe(error));
            loader_->destroy();
            fail(async::describe(error));
        });
}

void LoadLocaleFileCommand::cancel() {
    // No loader exists before execute has run or when the file was missing.
    if (loader_) {
        loader_->destroy();
    }
    AsyncCommand::cancel();
}

void LoadLocaleFileCommand::fail(const std::string& reason) {
    dispatchFailure(std::make_exception_ptr(AssetsError(AssetsError::ASSETS_LOAD_ERROR, nullptr, reason)));
}

async::Promise<std::string> LoadLocaleFileCommand::run(ResourceService& service, std::string localeFile) {
    async::Deferred<std::string> deferred(service.runtime());
    auto payload = std::make_shared<locale::LocaleDataPayload>();
    auto command = std::make_unique<LoadLocaleFileCommand>(service, std::move(localeFile), payload);
    // Registered before the command starts, because a missing file makes execute fail without
    // waiting for the worker. The callback shares the payload, which keeps the text alive until it
    // is handed to the promise.
    command->registerCompleteCallback([deferred, payload](const inject::CommandOutcome& outcome) mutable {
        if (outcome.success) {
            deferred.resolve(payload->stringLocaleData);
        } else {
            deferred.reject(outcome.error);
        }
    });
    // An empty injector is enough: this constructor has already been given everything the command
    // uses.
    service.keeper().run(std::make_unique<inject::Injector>(), std::move(command));
    return deferred.promise();
}

}  // namespace qx::resources
