#pragma once

#include <memory>

#include "profile/view/achievements/AchievementsView.h"
#include "profile/view/components/ListPageMediator.h"

namespace qx::profile {

// Loads the player's achievements at each showing and makes the tiles' providers.
class AchievementsViewMediator final
    : public ListPageMediator<AchievementsView, AchievementViewListItemRendererDataProvider> {
public:
    explicit AchievementsViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    std::shared_ptr<UserBaseModel> user_;
};

}  // namespace qx::profile
