/*
 * Brings the text of a language's locale file into the payload and reports success or failure as a
 * command. execute checks the code, finds the resource entry and copies the packed file into
 * storage if the stored one is not valid. Each of these paths then meets in read, which carries
 * along the error of a failed copy and decides the outcome.
 */
#include "core/locale/LoadLocaleLanguageCommand.h"

#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"
#include "core/locale/IDeviceService.h"
#include "core/locale/ILocaleResources.h"
#include "core/locale/LocaleDataPayload.h"
#include "core/logging/NullLogger.h"
#include "platform/inject/Injector.h"

namespace qx::locale {

LoadLocaleLanguageCommand::LoadLocaleLanguageCommand(inject::Injector& injector)
    : code_(*injector.getInstance<std::string>(LOCALE_CODE)),
      payload_(injector.getInstance<LocaleDataPayload>()),
      device_(injector.getInstance<IDeviceService>()),
      resources_(injector.getInstance<ILocaleResources>()),
      runtime_(injector.getInstance<runtime::IRuntime>()),
      log_(injector.tryGetInstance<logging::ILogger>()) {
    // The logger is optional in the injector; the other dependencies are fetched with getInstance.
    if (!log_) {
        log_ = logging::NullLogger::shared();
    }
}

void LoadLocaleLanguageCommand::execute() {
    // Captures the logger by value, so the callback does not depend on this command's members.
    registerCompleteCallback([log = log_](const inject::CommandOutcome& outcome) {
        log->debug("complete, success: {0}", outcome.success);
    });
    // Errors found while the load is prepared end it as a failed load, so that
    // both callers (the change of language, the start-up) see a failure.
    if (!device_->hasLocaleByCode(code_)) {
        dispatchFailure(async::makeError<ArgumentError>("Invalid locale code: " + code_));
        return;
    }
    // The name is searched as a part of the path, so folder and extension play no role.
    const std::optional<LocaleResourceEntry> entry = resources_->findEntry("Locale_" + code_);
    if (!entry) {
        dispatchFailure(async::makeError<Error>("Locale file '" + code_ + "' not found in remote config"));
        return;
    }
    log_->debug("execute, localeCode: {0}", code_);
    if (!resources_->isInvalidResourceFile(*entry)) {
        read(entry->path, nullptr);
        return;
    }
    log_->warn("invalid resource {0}, isInvalidFile: {1}", entry->path, true);
    const std::string path = entry->path;
    const async::Promise<void> copied = resources_->createResourceFile(*entry);
    // Both handlers hang on the same promise and one of them runs: after a failed copy the file
    // already in storage is still read.
    copied.then(guarded([this, path] { read(path, nullptr); }));
    copied.fail(guarded([this, path](const async::Error& error) { read(path, error); }));
}

// copyError is null when the copy succeeded or was not needed.
void LoadLocaleLanguageCommand::read(const std::string& path, async::Error copyError) {
    const async::Promise<std::string> text = resources_->readLocaleFile(path);
    text.then(guarded([this, copyError](const std::string& data) {
        // Filled before the dispatch, so that whoever handles the outcome finds the text, even
        // when a copy error makes the load fail.
        payload_->stringLocaleData = data;
        if (copyError) {
            dispatchFailure(copyError);
        } else {
            dispatchComplete(true);
        }
    }));
    // When copy and read both fail, the copy error is reported, as the earlier cause.
    text.fail(guarded(
        [this, copyError](const async::Error& error) { dispatchFailure(copyError ? copyError : error); }));
}

}  // namespace qx::locale
