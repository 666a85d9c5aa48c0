#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectFwd.h"

namespace qx::logging {

class IFileSystemPermission;
class LogExport;

// Writes the log buffer to a file when the player makes the hidden gesture
// ("save_log_file"). Its own entry is out of the command map while it runs, so a
// second gesture meanwhile does nothing; the entry is back when it completes.
//
// Takes from the injector: the command map, the LogExport (built with the session
// and device facts and the toast), IFileSystemPermission and its logger.
// The shell's command map is to run this for the scene root's hidden gesture ("save_log_file").
class SaveLogToFileCommand final : public inject::AsyncCommand {
public:
    static constexpr const char* SAVE_LOG_FILE = "save_log_file";
    static constexpr std::string_view kToastDenied = "Permission status denied!!!";

    explicit SaveLogToFileCommand(inject::Injector& injector);
    ~SaveLogToFileCommand() override;

    void execute() override;

private:
    void start();
    void write();

    std::shared_ptr<inject::CommandMap> map_;
    std::shared_ptr<LogExport> export_;
    std::shared_ptr<IFileSystemPermission> permission_;
    LoggerPtr log_;
    std::function<void()> putBack_;
    sigc::connection permissionListener_;
};

}  // namespace qx::logging
