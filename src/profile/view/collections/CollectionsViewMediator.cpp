/*
 * Connects the collections page to a player's model: it prepares the view, asks the model for the
 * collections and shows either the rows or an error text. The answers arrive as events on the user
 * object taken from the page's payload. For the signed-in player, items added later update their
 * row, and destroy empties the view before the models are let go.
 */
#include "profile/view/collections/CollectionsViewMediator.h"

#include "core/events/EventDataOf.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Callout.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/collections/CollectionInfoContent.h"
#include "profile/view/collections/CollectionViewListItemRenderer.h"
#include "profile/view/collections/CollectionViewListItemRendererDataProvider.h"
#include "profile/view/collections/PopupCollectionItemView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ExtendedButton.h"
#include "theme/controls/ImageContainer.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/UserEvent.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::profile {

CollectionsViewMediator::CollectionsViewMediator(inject::Injector& injector) : ListPageMediator(injector) {}

void CollectionsViewMediator::initialize() {
    // Comes first because it creates the list that setCollections fills.
    view().setServices(services_);
    view().showLoadingBar();
    view().setCollectionItemRendererDataProviderFactory(this);
    const auto* payload = view().data().get<UserProfilePagePayload>();
    user_ = payload ? payload->user : nullptr;
    scrollTo_ = payload ? payload->collectionModel : nullptr;
    if (!user_) {
        return;
    }
    addViewListener(*user_, UserEvent::ON_USER_COLLECTIONS_RESPONSE_COMPLETE, [this](events::Event&) {
        view().hideLoadingBar();
        view().setCollections(user_->collections(), user_);
        // Runs after setCollections, which scrolls to the top. With no collection to scroll to,
        // the index is -1 and the page stays there.
        view().showCollectionById(view().getItemIndex(scrollTo_));
        if (services_->users->isApplicationUser(user_.get())) {
            // Registered in the answer, when there are rows to update; other players' pages don't
            // follow added items.
            addViewListener(*user_, UserEvent::ON_COLLECTION_ITEM_ADDED, [this](events::Event& e) {
                if (const auto* added = dataOf<CollectionItemData>(e); added && added->collectionModel) {
                    view().updateCollection(added->collectionModel);
                }
            });
        }
    });
    addViewListener(*user_, UserEvent::ON_USER_COLLECTIONS_RESPONSE_ERROR, [this](events::Event&) {
        view().hideLoadingBar();
        view().showEmptyContent(services_->phrase("popups.userProfilePopup.loadError"));
    });
    // Requested last, so the listeners are already in place even if the answer comes within the
    // call.
    user_->getCollections();
}

void CollectionsViewMediator::destroy() {
    // Lets the row providers give back pictures and drop their user listeners while user_ is still
    // held here.
    view().clear();
    view().setCollectionItemRendererDataProviderFactory(nullptr);
    view().hideEmptyContent();
    user_.reset();
    scrollTo_.reset();
}

}  // namespace qx::profile
