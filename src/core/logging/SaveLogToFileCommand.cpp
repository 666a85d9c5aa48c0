/*
 * Runs one log export from the gesture to its outcome. The constructor takes the command's entry
 * out of the map, and execute() registers the callback that puts it back. start() then checks the
 * export interval and the permission, and write() is entered either directly or from the
 * permission listener. Each path ends by dispatching a completion or a failure.
 */
#include "core/logging/SaveLogToFileCommand.h"

#include "core/logging/IFileSystemPermission.h"
#include "core/logging/LogExport.h"
#include "core/logging/NullLogger.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"

namespace qx::logging {

SaveLogToFileCommand::SaveLogToFileCommand(inject::Injector& injector)
    : map_(injector.getInstance<inject::CommandMap>()),
      export_(injector.getInstance<LogExport>()),
      permission_(injector.getInstance<IFileSystemPermission>()),
      log_(injector.tryGetInstance<ILogger>()) {
    if (!log_) {
        log_ = NullLogger::shared();
    }
    // The event is injected only while the command is made: take the entry out now.
    if (auto event = injector.tryGetInstance<events::Event>()) {
        putBack_ = map_->takeOut<SaveLogToFileCommand>(*event);
    }
}

SaveLogToFileCommand::~SaveLogToFileCommand() {
    // The listener captures this, so it must not fire once the command is gone.
    permissionListener_.disconnect();
}

void SaveLogToFileCommand::execute() {
    // Registered before start(), which may complete within the same call, as it does inside the
    // 10-second interval. The callback holds its own copy of putBack_ and does not touch the
    // command.
    registerCompleteCallback([putBack = putBack_](const inject::CommandOutcome&) {
        if (putBack) {
            putBack();
        }
    });
    try {
        start();
    } catch (...) {
        // A failure must still put the entry back, or the gesture would never work again.
        dispatchFailure(std::current_exception());
    }
}

void SaveLogToFileCommand::start() {
    if (!export_->isSaveEnable()) {
        log_->info("the log was saved less than 10 seconds ago");
        // Being too early or denied counts as completed with false; failure is kept for errors.
        dispatchComplete(false);
        return;
    }
    if (permission_->isPermissionGranted()) {
        write();
        return;
    }
    auto request = permission_->requestPermission();
    // The outcome now depends on the player's answer, so execute() returns with the command still
    // running.
    permissionListener_ = request->addOnce(guarded([this](const std::string& status) {
        permission_->removeRequestPermissionListener(permissionListener_);
        if (status == IFileSystemPermission::GRANTED) {
            write();
            return;
        }
        log_->warn("file-system permission: {0}", status);
        export_->showToast(std::string(kToastDenied));
        dispatchComplete(false);
    }));
}

void SaveLogToFileCommand::write() {
    export_->save()
        .then(guarded([this](const std::string& path) {
            log_->info("log saved to {0}", path);
            dispatchComplete(true, path);
        }))
        .fail(guarded([this](const async::Error& error) {
            log_->error("log export failed: {0}", error);
            dispatchFailure(error);
        }));
}

}  // namespace qx::logging
