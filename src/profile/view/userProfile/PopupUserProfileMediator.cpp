/*
 * Shows the pages of the profile popup in answer to its tab events. initialize reads the opening
 * data, adds the listeners, settles which tabs exist and shows the start page. A tab event is then
 * judged by tapped_: if TAB_TRIGGERED came before it, the chosen page is shown, otherwise the
 * start page is. destroy drops the player, the collection and this state.
 */
#include "profile/view/userProfile/PopupUserProfileMediator.h"

#include "core/events/EventDataOf.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/achievements/AchievementsView.h"
#include "profile/view/blackList/BlackListView.h"
#include "profile/view/collections/CollectionsView.h"
#include "profile/view/friends/FriendsView.h"
#include "profile/view/gifts/GiftsView.h"
#include "profile/view/openedProfiles/OpenedProfilesView.h"
#include "profile/view/profile/ProfileView.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"
#include "theme/popups/ViewEvents.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::profile {

PopupUserProfileMediator::PopupUserProfileMediator(inject::Injector& injector)
    : inject::ViewMediator<PopupUserProfile>(injector), services_(injector.getInstance<ProfileServices>()) {}

PopupUserProfileMediator::~PopupUserProfileMediator() = default;

void PopupUserProfileMediator::initialize() {
    const auto* data = view().data().get<UserProfilePopupData>();
    user_ = data ? data->user : nullptr;
    collectionModel_ = data ? data->collectionModel : nullptr;
    addViewListener(view(), theme::HeaderPanel::CLOSE,
                    [this](events::Event&) { services_->popups->closePopup(&view()); });
    addViewListener(view(), PopupUserProfile::TAB_TRIGGERED, [this](events::Event&) { tapped_ = true; });
    for (const char* type : PopupUserProfile::tabTypes()) {
        addViewListener(view(), type, [this](events::Event& event) { onTab(event); });
    }
    // No data, no page and an empty page name all fall back to the profile page. It is set before
    // the tabs change below because onTab may read it.
    startPage_ =
        data && data->openPage && !data->openPage->empty() ? *data->openPage : PopupUserProfile::PROFILE;
    // With no user the three extra tabs are removed, just as for another player's profile.
    if (user_ && services_->users->isApplicationUser(user_.get())) {
        view().addFriendsButton();
        view().addOpenedProfilesButton();
        view().addBlackListButton();
    } else {
        view().removeOpenedProfilesButton();
        view().removeFriendsButton();
        view().removeBlackListButton();
    }
    // The one payload that carries the collection; those sent from onTab and showStartPage leave
    // it null.
    view().showViewByType(startPage_, UserProfilePagePayload{user_, collectionModel_});
}

void PopupUserProfileMediator::destroy() {
    user_.reset();
    collectionModel_.reset();
    startPage_.clear();
    tapped_ = false;
}

void PopupUserProfileMediator::onTab(events::Event& event) {
    const auto* chosen = dynamic_cast<theme::TabItemEvent*>(&event);
    // An event of another class is ignored and leaves tapped_ as it was.
    if (!chosen) {
        return;
    }
    if (tapped_) {
        // The mark counts for one tab event; left set, the next event without a tap would be taken
        // for one.
        tapped_ = false;
        view().showViewByType(chosen->item().type, UserProfilePagePayload{user_});
        return;
    }
    showStartPage();
}

void PopupUserProfileMediator::showStartPage() {
    view().showViewByType(startPage_, UserProfilePagePayload{user_});
    // The profile tab is the first one, so index 0 matches this page only; for another start page
    // the selection is left alone.
    if (startPage_ == PopupUserProfile::PROFILE) {
        view().resetTabbarIndex();
    }
}

}  // namespace qx::profile
