#include "users/standin/UsersStandIns.h"

#include "core/errors/Error.h"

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

StandInSocialService::StandInSocialService(logging::LoggerPtr log) {
    log->warn("stand-in: {0}", "SocialService");
}

std::string StandInSocialService::composeSocialURL(const SocialAttributesContract& attributes) const {
    if (attributes.link) {
        return *attributes.link;
    }
    throw Error("Unsupported social type: " + attributes.socialType);
}

}  // namespace qx
