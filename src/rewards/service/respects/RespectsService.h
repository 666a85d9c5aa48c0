#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "rewards/model/respects/RespectRecords.h"
#include "server/IResponder.h"
#include "server/Result.h"
#include "server/providers/IPokerUserProvider.h"
#include "video/avatar/AvatarNeighbours.h"

namespace qx {
class UserApplicationModel;
class UserService;
}  // namespace qx

namespace qx::rewards {

class IRewardsNotifications;

// The respect stars, the respects requests and the two pushes that keep the counts current.
class RespectsService final : public video::IRespectsService {
public:
    struct Services {
        std::shared_ptr<server::IPokerUserProvider> provider;  // none in a run without a server
        std::shared_ptr<UserApplicationModel> me;              // none in a run without a server
        std::shared_ptr<UserService> users;
        std::shared_ptr<IRewardsNotifications> notifications;
        std::shared_ptr<IQXEventDispatcher> bus;
        logging::LoggerPtr logger;
    };

    explicit RespectsService(Services services);

    void loadRespectsConfig(double timeOut, std::shared_ptr<server::IResponder> responder);
    // Keeps a non-empty star list; anything else changes nothing.
    void setRespectsConfig(const RespectsConfigContract* record);
    bool configReady() const { return configReady_; }
    const std::vector<RespectModel>& respectStarConfig() const { return stars_; }
    // The star held at that received count, or none below the first.
    const RespectModel* getRespectStar(std::int32_t count) const;
    std::shared_ptr<video::RespectModel> getRespectStarModel(double respectsAmount) const override;

    void getUserRespects(const std::string& targetUserId, double timeOut,
                         std::shared_ptr<server::IResponder> responder);
    void getAvailableRespects(std::shared_ptr<server::IResponder> responder, double timeOut);
    void buyRespects(std::int32_t coins, std::shared_ptr<server::IResponder> responder, double timeOut);
    void sendRespect(const std::string& receiverId, std::shared_ptr<server::IResponder> responder);

    void subscribeOnAvailableRespectsUpdate();
    void subscribeOnRespectsUpdate();
    // How many count-left-to-give pushes came so far: a refused respect gives its count
    // back only when none came meanwhile.
    std::uint64_t availableUpdates() const { return availableUpdates_; }

private:
    std::string myId() const;
    void onAvailableRespectsUpdate(const server::Result& result);
    void onRespectsUpdate(const server::Result& result);

    Services s_;
    std::vector<RespectModel> stars_;
    std::vector<std::shared_ptr<video::RespectModel>> avatarStars_;
    bool configReady_ = false;
    std::uint64_t availableUpdates_ = 0;
    server::ResultHandler available_, received_;
};

}  // namespace qx::rewards
