#pragma once

#include <memory>

#include "app/standin/SessionListenerStandIns.h"
#include "profile/popup/PopupUserProfile.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/neighbours/Neighbours.h"
#include "users/top/PopupTopView.h"

namespace qx::app {

// What the top ratings popup opens. Its own closing and the profile popup go through
// the run's popup manager; the gift shop is not built yet: its opening only says so.
class TopRatingsPopups final : public StandInNeighbour<IPopupManager> {
public:
    explicit TopRatingsPopups(inject::Injector& injector)
        : StandInNeighbour(injector, "IPopupManager"), popups_(injector.getInstance<theme::PopupManager>()) {}
    void showPopupGiftsShop(const std::shared_ptr<UserBaseModel>&) override { said(); }
    void showPopupUserProfile(const std::shared_ptr<UserBaseModel>& user) override {
        popups_->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                           profile::UserProfilePopupData{user, std::nullopt});
    }
    void closePopupTop() override { popups_->closeByClass(theme::PopupClass::of<PopupTopView>()); }

private:
    std::shared_ptr<theme::PopupManager> popups_;
};

}  // namespace qx::app
