#include "app/wiring/TopRatingsWiring.h"

#include <memory>

#include "platform/inject/MediatorMap.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "rewards/view/gifts/PopupGiftsShopViewMediator.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/neighbours/Neighbours.h"
#include "users/top/PopupTopView.h"

namespace qx::app {

namespace {

// What the top ratings popup, the profile's pages and the friends' rows open, through
// the run's popup manager: the gift shop, the profile popup, and the ratings' closing.
class TopRatingsPopups final : public IPopupManager {
public:
    explicit TopRatingsPopups(inject::Injector& injector)
        : popups_(injector.getInstance<theme::PopupManager>()) {}
    void showPopupGiftsShop(const std::shared_ptr<UserBaseModel>& user) override {
        if (user) {
            rewards::showGiftsShopPopup(*popups_, user);
        }
    }
    void showPopupUserProfile(const std::shared_ptr<UserBaseModel>& user) override {
        popups_->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                           profile::UserProfilePopupData{user, std::nullopt});
    }
    void closePopupTop() override { popups_->closeByClass(theme::PopupClass::of<PopupTopView>()); }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

}  // namespace

void mapTopRatingsWiring(inject::Injector& injector, inject::MediatorMap& mediators) {
    injector.map<IPopupManager>().toSingleton<TopRatingsPopups>();
    mediators.map<PopupTopView>().toMediator<PopupTopViewMediatorBinding>();
}

}  // namespace qx::app
