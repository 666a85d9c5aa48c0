/*
 * Fills the achievements page from the user object carried in the page's data. Initialization
 * gives the view its services and its provider factory, subscribes to both outcomes of the request
 * and sends the request last. The success listener then passes the loaded achievements to the
 * view, while the error listener shows a message in their place.
 */
#include "profile/view/achievements/AchievementsViewMediator.h"

#include "core/format/NumberFormatterUtil.h"
#include "platform/scene/Touch.h"
#include "platform/ui/GUIUtil.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/achievements/PopupAchievementItemView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ImageContainer.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"
#include "users/rewards/AchievementsBundle.h"

namespace qx::profile {

AchievementsViewMediator::AchievementsViewMediator(inject::Injector& injector) : ListPageMediator(injector) {}

void AchievementsViewMediator::initialize() {
    view().setServices(services_);
    view().showLoadingBar();
    view().setItemRendererDataProviderFactory(this);
    const auto* payload = view().data().get<UserProfilePagePayload>();
    user_ = payload ? payload->user : nullptr;
    if (!user_) {
        return;
    }
    // Both listeners are attached before getAchievements() is called, so an answer raised during
    // that call is handled too.
    addViewListener(*user_, UserEvent::ON_USER_ACHIEVEMENTS_RESPONSE_COMPLETE, [this](events::Event&) {
        view().hideLoadingBar();
        view().setAchievements(user_->achievements());
    });
    addViewListener(*user_, UserEvent::ON_USER_ACHIEVEMENTS_RESPONSE_ERROR, [this](events::Event&) {
        view().hideLoadingBar();
        view().showEmptyContent(services_->phrase("popups.userProfilePopup.loadError"));
    });
    user_->getAchievements();
}

void AchievementsViewMediator::destroy() {
    view().clear();
    // The view was handed a raw pointer to this mediator as its factory, so the pointer is
    // withdrawn before the mediator goes.
    view().setItemRendererDataProviderFactory(nullptr);
    view().hideEmptyContent();
    user_.reset();
}

}  // namespace qx::profile
