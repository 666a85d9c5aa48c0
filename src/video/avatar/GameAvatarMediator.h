#pragma once

#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/InjectFwd.h"
#include "platform/inject/Mediator.h"
#include "video/avatar/GameAvatar.h"

namespace qx {
class UserApplicationModel;
}

namespace qx::video {

// Supplies a table avatar's gifts and respect star from its user, and places the gift
// view (inside the picture for a VIP player's video seat).
class GameAvatarMediator : public inject::ViewMediator<GameAvatar> {
public:
    explicit GameAvatarMediator(inject::Injector& injector);
    ~GameAvatarMediator() override;

    void initialize() override;
    void destroy() override;

private:
    void follow();
    void drop();
    void refreshStar();

    std::shared_ptr<inject::MediatorMap> mediators_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<IRespectsService> respects_;
    std::shared_ptr<UserBaseModel> user_;
    std::vector<events::ScopedListener> userListeners_;
    events::ScopedListener respectsAnswer_;
    events::ListenerId respectReceived_ = 0;
};

}  // namespace qx::video
