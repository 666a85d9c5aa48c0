/*
 * Translates an achievement bundle into the calls that fill the enlarged popup. The level to show
 * is picked first and supplies the title, description, goal and reward. A finished bundle then
 * gets the complete mark, an unfinished one its progress and reward. The picture is loaded last
 * and does not depend on a level being found.
 */
#include "profile/view/achievements/PopupAchievementItemViewMediator.h"

#include "platform/scene/Image.h"
#include "platform/ui/GUIUtil.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/Scale3LayoutGroup.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/achievements/AchievementsView.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/ImageContainer.h"
#include "users/rewards/AchievementsBundle.h"

namespace qx::profile {

PopupAchievementItemViewMediator::PopupAchievementItemViewMediator(inject::Injector& injector)
    : ZoomPopupMediator(injector) {}

PopupAchievementItemViewMediator::~PopupAchievementItemViewMediator() = default;

void PopupAchievementItemViewMediator::initialize() {
    const auto* data = view().data().get<AchievementItemData>();
    if (!data || !data->achievementsBundle) {
        return;
    }
    const AchievementsBundle& bundle = *data->achievementsBundle;
    const auto level = shownLevelOf(bundle);
    if (level) {
        // The id is raised to at least 0 before the cast, since a negative int such as -1 would
        // turn into a huge unsigned number.
        view().setTitle(services_->phrase(level->caption, ui::GUIUtil::arabicToRoman(static_cast<unsigned>(
                                                              std::max(0, level->progressId)))));
        // The goal is cut to a whole number first, because std::to_string on a floating value
        // prints six decimals: 250 would read 250.000000.
        view().setDescription(services_->phrase(level->description, std::string(),
                                                std::to_string(static_cast<long long>(level->goalCount))));
        if (bundle.isFinished()) {
            view().addCompleteMark();
        } else {
            view().addProgress();
            view().setProgressLabel(progressTextOf(*services_->numbers, bundle.progress(), level->goalCount));
            view().setProgressBar(bundle.progress(), level->goalCount);
            view().addReward(level->reward);
        }
    }
    // The bigAchievement callback is optional. When it is not set, the bundle's own icon address
    // is loaded.
    picture_.load(services_->pictures.bigAchievement ? services_->pictures.bigAchievement(bundle.iconURL())
                                                     : bundle.iconURL(),
                  view().picture());
}

}  // namespace qx::profile
