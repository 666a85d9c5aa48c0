#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "profile/view/achievements/AchievementsView.h"

namespace qx::profile {

// Loads the player's achievements at each showing and makes the tiles' providers.
class AchievementsViewMediator final : public inject::ViewMediator<AchievementsView>,
                                       public theme::IItemRendererDataProviderFactory {
public:
    explicit AchievementsViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;
    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind) override;

private:
    std::shared_ptr<const ProfileServices> services_;
    std::shared_ptr<UserBaseModel> user_;
};

}  // namespace qx::profile
