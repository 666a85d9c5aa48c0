#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "users/neighbours/Neighbours.h"
#include "users/social/ISocialService.h"

// Inert stand-ins of the features user data calls that are not built yet; each
// says once that it is one. The desktop build maps them until the real ones land.
namespace qx {

class StandInPromptManager final : public IPromptManager {
public:
    explicit StandInPromptManager(logging::LoggerPtr log);
    void showPrompt(const std::string& text, const std::string& iconKind) override;

private:
    logging::LoggerPtr log_;
};

class StandInNotificationService final : public INotificationService {
public:
    explicit StandInNotificationService(logging::LoggerPtr log);
    void addOurSocialProfileUnlocked(const std::shared_ptr<UserBaseModel>&) override {}
    void addVisitBonus(const std::shared_ptr<Currency>&) override {}
    void addMobileInstall(const std::shared_ptr<Currency>&) override {}
    void addOnOpenUserSocial(const std::shared_ptr<UserBaseModel>&) override {}
    void addAskOurFriendship(const std::shared_ptr<UserFriendModel>&) override {}
    bool removeAskOurFriendship(const std::string&) override { return false; }
    void addApplicationConfirmed(const std::shared_ptr<UserFriendModel>&) override {}
};

// The desktop's local test sign-in: realm "LOCAL_MOBILE", no social network.
class StandInSocialService final : public ISocialService {
public:
    explicit StandInSocialService(logging::LoggerPtr log);
    std::string realm() const override { return "LOCAL_MOBILE"; }
    std::string composeSocialURL(const SocialAttributesContract& attributes) const override;
    std::vector<std::string> friendsIds() const override { return {}; }
    void getMyFriends(std::function<void()> onComplete, std::function<void(const std::string&)>) override {
        onComplete();
    }
};

}  // namespace qx
