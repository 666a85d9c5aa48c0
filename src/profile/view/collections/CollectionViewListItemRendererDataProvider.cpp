/*
 * Drives one row of the collections list: it fills the row from a record, loads the item pictures
 * and turns taps into an exchange, a zoom popup or a prompt. setRenderer has to come before
 * commitData, which does nothing without a row. Each accepted commit first lets go of the previous
 * collection through release, then requests pictures whose answers arrive by item name in the two
 * image callbacks. Events of the signed-in player's model later refresh the counts and the
 * exchange button.
 */
#include "profile/view/collections/CollectionViewListItemRendererDataProvider.h"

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

CollectionViewListItemRendererDataProvider::CollectionViewListItemRendererDataProvider(
    std::shared_ptr<const ProfileServices> services)
    : services_(std::move(services)) {}

CollectionViewListItemRendererDataProvider::~CollectionViewListItemRendererDataProvider() {
    dispose();
}

// A renderer of another type leaves row_ null and gets no listeners; commitData and the image
// callbacks check for that.
void CollectionViewListItemRendererDataProvider::setRenderer(ui::IListItemRenderer& renderer) {
    row_ = dynamic_cast<CollectionViewListItemRenderer*>(&renderer);
    if (!row_) {
        return;
    }
    rowListeners_.add(*row_, CollectionViewListItemRenderer::EXCHANGE_TRIGGERED, [this](events::Event&) {
        // Disabled first: a failure can come back within the call and enable it again.
        row_->disableExchangeButton();
        exchangeCollection();
    });
    rowListeners_.add(*row_, CollectionViewListItemRenderer::ITEM_TRIGGERED, [this](events::Event& e) {
        if (const auto* name = dataOf<std::string>(e)) {
            triggeredItem(*name);
        }
    });
}

// Goes by the global user id, so a different model object with the same id counts as own too. A
// record without a user is not own, which is also the state after release.
bool CollectionViewListItemRendererDataProvider::isOwn() const {
    return record_.userBaseModel &&
           services_->users->isApplicationGlobalUserId(record_.userBaseModel->globalUserId());
}

// Undoes what commitData set up, so the provider can take another collection. urls_ holds just the
// requests still unanswered, since both callbacks erase their entry, and these are cancelled;
// textures_ holds what arrived and is handed back. Both maps end empty, so a second call returns
// no picture twice.
void CollectionViewListItemRendererDataProvider::release() {
    if (services_->images) {
        for (const auto& [name, url] : urls_) {
            services_->images->cancel(url, *this);
        }
        for (const auto& [name, texture] : textures_) {
            services_->images->releaseTexture(texture);
        }
    }
    urls_.clear();
    textures_.clear();
    // Otherwise an exchange answer for the earlier collection would still change a row that now
    // shows another one.
    userListeners_.clear();
    record_ = {};
}

void CollectionViewListItemRendererDataProvider::commitData(const ui::ListItem& data) {
    const auto* record = data.get<CollectionRecord>();
    if (!record || !record->collectionModel || !row_) {
        return;
    }
    // Has to precede the assignment, because release also resets record_.
    release();
    record_ = *record;
    const CollectionModel& collection = *record_.collectionModel;
    row_->setModel(collection);
    if (services_->images) {
        const auto& items = collection.items();
        // Bounded by both the items and the cells: seven items request five pictures, three items
        // request three.
        for (std::size_t i = 0; i < items.size() && i < CollectionViewListItemRenderer::ITEMS_IN_COLLECTION;
             ++i) {
            const auto& item = items[i];
            const std::string url = services_->pictures.smallCollection
                                        ? services_->pictures.smallCollection(item->itemIconURL())
                                        : item->itemIconURL();
            // Entered before load is called: if the answer came within that call, an entry added
            // afterwards would stay behind as a pending request.
            urls_[item->name()] = url;
            resources::ImageRequestData request;
            request.name = item->name();
            services_->images->load(url, *this, request, 0);
        }
    }
    if (isOwn()) {
        // The user's events can concern another collection than this row's, so both handlers
        // compare with the id captured here.
        const auto id = collection.id();
        userListeners_.add(*record_.userBaseModel, UserEvent::ON_EXCHANGE_COLLECTIONS_COMPLETE,
                           [this, id](events::Event& e) {
                               const auto* done = dataOf<CollectionIdData>(e);
                               if (done && done->id == id && row_ && record_.collectionModel) {
                                   row_->updateCollectionItems(record_.collectionModel->items());
                                   applyExchangeRule();
                               }
                           });
        userListeners_.add(*record_.userBaseModel, UserEvent::ON_EXCHANGE_COLLECTIONS_ERROR,
                           [this, id](events::Event& e) {
                               // The error event carries the collection itself, while the
                               // completion event carries id data.
                               const auto* failed = dataOf<CollectionPtr>(e);
                               if (failed && *failed && (*failed)->id() == id && row_) {
                                   row_->enableExchangeButton();
                                   applyExchangeRule();
                               }
                           });
        row_->showInfoButton();
        applyExchangeRule();
    } else {
        row_->hideInfoButton();
        row_->removeExchangeButton();
    }
    row_->updateCollectionItems(collection.items());
}

// Needs a row; the callers check for it. Adding is followed by enabling because a tap has disabled
// the button: if the collection is still complete after an exchange, the button works again,
// otherwise it goes.
void CollectionViewListItemRendererDataProvider::applyExchangeRule() {
    if (record_.collectionModel && record_.collectionModel->isAllCollected()) {
        row_->addExchangeButton();
        row_->enableExchangeButton();
    } else {
        row_->removeExchangeButton();
    }
}

void CollectionViewListItemRendererDataProvider::onLoadImageComplete(
    const std::shared_ptr<scene::Texture>& texture, const resources::ImageRequestData& data) {
    urls_.erase(data.name);
    // A picture arriving under a name already held replaces the old one, which goes back first;
    // release then has one texture per name to return.
    if (auto old = textures_.find(data.name); old != textures_.end() && services_->images) {
        services_->images->releaseTexture(old->second);
    }
    textures_[data.name] = texture;
    if (!row_ || !record_.collectionModel) {
        return;
    }
    // A name the collection doesn't know gives no item, and the picture is then passed on as not
    // collected.
    const auto item = record_.collectionModel->getCollectionItemByName(data.name);
    row_->setTexture(texture, data.name, item && item->isCollected());
}

void CollectionViewListItemRendererDataProvider::onLoadImageError(const async::Error&,
                                                                  const resources::ImageRequestData& data) {
    // Only this cell is affected: its spinner stops and it stays empty.
    urls_.erase(data.name);
    if (!row_) {
        return;
    }
    // The request was labelled with the item's name, not a cell index, so the cell is found by
    // comparing names.
    for (int i = 0; i < CollectionViewListItemRenderer::ITEMS_IN_COLLECTION; ++i) {
        if (row_->cell(i).name == data.name) {
            row_->cell(i).picture().loadingBar().hide();
        }
    }
}

// Ownership is checked again here because the method is public and can be called without the
// button.
void CollectionViewListItemRendererDataProvider::exchangeCollection() {
    if (!record_.collectionModel || !isOwn()) {
        return;
    }
    services_->me->exchangeCollection(record_.collectionModel);
}

// An item with amount 0 doesn't react. A held one opens the zoom popup on the player's own page
// and a prompt on somebody else's.
void CollectionViewListItemRendererDataProvider::triggeredItem(const std::string& name) {
    if (!record_.collectionModel || name.empty()) {
        return;
    }
    const auto item = record_.collectionModel->getCollectionItemByName(name);
    if (!item || item->amount() == 0) {
        return;
    }
    if (isOwn()) {
        services_->popups->showPopup(theme::PopupClass::of<PopupCollectionItemView>(),
                                     CollectionItemZoomData{item});
        return;
    }
    services_->prompts->showPrompt(services_->phrase("prompt.collections.warningTitle"),
                                   theme::PromptIcon::ICON_INFO);
}

// The row listeners go before row_ is reset, since the exchange handler uses row_ without a check.
// The destructor runs this again after an explicit call and then finds empty maps.
void CollectionViewListItemRendererDataProvider::dispose() {
    release();
    rowListeners_.clear();
    row_ = nullptr;
}

}  // namespace qx::profile
