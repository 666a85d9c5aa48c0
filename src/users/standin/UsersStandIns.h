#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "users/neighbours/Neighbours.h"

// Inert stand-ins of the features user data calls that are not built yet; each
// says once that it is one. The desktop build maps them until the real ones land.
namespace qx {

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

}  // namespace qx
