#include "users/standin/UsersStandIns.h"

namespace qx {

StandInPromptManager::StandInPromptManager(logging::LoggerPtr log) : log_(std::move(log)) {
    log_->warn("stand-in: {0}", "IPromptManager");
}

void StandInPromptManager::showPrompt(const std::string& text, const std::string& iconKind) {
    log_->info("toast {0}: {1}", iconKind, text);
}

StandInNotificationService::StandInNotificationService(logging::LoggerPtr log) {
    log->warn("stand-in: {0}", "NotificationService");
}

}  // namespace qx
