/*
 * Connects the black list page to the chat black list service and to the profile popup. It fills
 * the view with the current list, opens a profile when a row is touched, and on the remove button
 * updates the service first and the row second. The popup manager and the black list service may
 * each be absent, and the page still works without them.
 */
#include "profile/view/blackList/BlackListViewMediator.h"

#include "chat/model/UserChatModel.h"
#include "chat/service/IChatBlackListService.h"
#include "core/utils/StringUtil.h"
#include "platform/scene/Image.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"

namespace qx::profile {

BlackListViewMediator::BlackListViewMediator(inject::Injector& injector)
    : inject::ViewMediator<BlackListView>(injector), services_(injector.getInstance<ProfileServices>()) {}

void BlackListViewMediator::initialize() {
    view().setServices(services_);
    track(view().triggeredSignal().connect([this](const ChatUserPtr& user) {
        // Showing the profile closes this popup and ends this mediator first.
        const auto popups = services_->popups;
        const auto model = user->userModel();
        if (popups && model) {
            popups->showPopup(theme::PopupClass::of<PopupUserProfile>(),
                              UserProfilePopupData{model, std::nullopt});
        }
    }));
    track(view().buttonTriggeredSignal().connect([this](const ChatUserPtr& user) {
        // A copy is needed because the argument may refer to the pointer inside the row's record,
        // which removeUser() below drops along with the row.
        const ChatUserPtr keep = user;
        if (services_->blackList) {
            services_->blackList->removeUserFromBlackList(*keep);
        }
        view().removeUser(keep);
    }));
    // Stands in when there is no service, so the view shows its empty text.
    static const std::vector<ChatUserPtr> none;
    view().setModel(services_->blackList ? services_->blackList->chatBlackList() : none);
}

void BlackListViewMediator::destroy() {
    view().clear();
}

}  // namespace qx::profile
