#pragma once

#include <memory>
#include <vector>

#include "platform/inject/Mediator.h"
#include "profile/view/achievements/PopupAchievementItemView.h"

namespace qx::profile {

class PopupAchievementItemViewMediator final : public inject::ViewMediator<PopupAchievementItemView> {
public:
    explicit PopupAchievementItemViewMediator(inject::Injector& injector);
    ~PopupAchievementItemViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    std::shared_ptr<const ProfileServices> services_;
    ZoomPicture picture_;
};

}  // namespace qx::profile
