#pragma once

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// What the core's two commands of the application take: the log export (its file, the
// session and device facts of its header, its toasts) with the file-system permission,
// and the change of language (the stored setting, the transition, the popups, the prompt
// and the announcement).
void mapCoreServices(inject::Injector& injector);

// "save_log_file" (the table's GameEvent) to SaveLogToFileCommand and "change_language"
// (ApplicationEvent) to ChangeLanguageCommand.
void mapCoreCommands(inject::CommandMap& commands);

}  // namespace qx::app
