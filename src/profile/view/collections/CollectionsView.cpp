/*
 * Builds the scrolling list of collections and keeps its rows and records in step with the
 * player's data. setServices creates the list and the factory for its rows; setCollections, which
 * needs that list, wraps the collections into records and hands them over. Lookups go by
 * collection id, so a fresh object for a known collection can replace its record. The view also
 * tracks the live rows by plain pointer, so that clear can reach their call-outs and pictures.
 */
#include "profile/view/collections/CollectionsView.h"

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

namespace {
constexpr double kCollectionsStageHeight = 320;
// Turns a percentage of the stage height into stage units: 25 gives 320 / 100 * 25 = 80, and 2
// gives 6.4.
constexpr double collectionsShp(double percent) {
    return kCollectionsStageHeight / 100 * percent;
}
}  // namespace

// Returns the position of the first record with the same collection id, or -1 when the sought item
// holds no collection or none matches. Records without a collection are passed over.
int CollectionItemListCollectionDataDescriptor::indexOf(const ui::ListItem& item) const {
    const auto* sought = item.get<CollectionRecord>();
    if (!sought || !sought->collectionModel) {
        return -1;
    }
    for (std::size_t i = 0; i < items().size(); ++i) {
        if (items()[i].collectionModel && items()[i].collectionModel->id() == sought->collectionModel->id()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CollectionsView::CollectionsView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {}

// The list is a child held by the base class, so its rows can end after rows_ is already
// destroyed. Dropping their callbacks keeps them from touching it.
CollectionsView::~CollectionsView() {
    for (auto* row : rows_) {
        row->setGone(nullptr);
    }
}

void CollectionsView::setServices(std::shared_ptr<const ProfileServices> services) {
    // The list is built a single time; later calls change nothing.
    if (services_) {
        return;
    }
    services_ = std::move(services);
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(width(), height());
    auto layout = theme::rowsLayout(collectionsShp(ROW_GAP_SHP));
    layout->setTypicalItemSize(width(), collectionsShp(ROW_HEIGHT_SHP));
    list->setLayout(layout);
    list_ = &addChild(std::move(list));
    // Both lambdas read the view's fields when they run, so a provider factory set after
    // setServices is still picked up.
    list_->setItemRendererFactory(theme::CustomListItemRenderer::factoryFor(
        *list_,
        [this] {
            auto row = std::make_unique<CollectionViewListItemRenderer>(services_, list_->contentWidth(),
                                                                        collectionsShp(ROW_HEIGHT_SHP));
            // The list owns the row and may end it at its own time; this callback takes the
            // pointer out of rows_ so that clear doesn't meet a dead row.
            row->setGone([this](CollectionViewListItemRenderer* gone) {
                rows_.erase(std::remove(rows_.begin(), rows_.end(), gone), rows_.end());
            });
            rows_.push_back(row.get());
            return row;
        },
        [this] { return factory_; }));
}

void CollectionsView::setCollections(const std::vector<CollectionPtr>& collections,
                                     const std::shared_ptr<UserBaseModel>& user) {
    std::vector<CollectionRecord> records;
    for (const auto& collection : collections) {
        records.push_back({collection, user});
    }
    collection_ = std::make_shared<ui::ListCollection>(
        std::make_unique<CollectionItemListCollectionDataDescriptor>(std::move(records)));
    list_->setListCollection(collection_);
    list_->scrollToBegin();
}

int CollectionsView::getItemIndex(const CollectionPtr& collection) const {
    if (!collection || !collection_) {
        return -1;
    }
    // The user can stay null because indexOf compares collection ids alone. The item just points
    // at this local record, which outlives the call.
    CollectionRecord sought{collection, nullptr};
    return collection_->indexOf(ui::ListItem(&sought));
}

void CollectionsView::showCollectionById(int index) {
    // Takes the -1 of getItemIndex as "not found" and leaves the list where it is.
    if (index >= 0) {
        list_->scrollToDisplayIndex(static_cast<std::size_t>(index));
    }
}

void CollectionsView::updateCollection(const CollectionPtr& collection) {
    const int index = getItemIndex(collection);
    if (index < 0) {
        return;
    }
    auto& records = collection_->vector<CollectionRecord>();
    // The user is carried over from the old record: without it the row's provider would no longer
    // see the collection as the player's own and would remove the exchange button.
    const auto user = records.at(static_cast<std::size_t>(index)).userBaseModel;
    collection_->setItemAt(static_cast<std::size_t>(index), CollectionRecord{collection, user});
}

void CollectionsView::clear() {
    BaseView::clear();
    for (auto* row : rows_) {
        row->hideInfoCallout();
        // The pictures go back while the rows still exist, before the list loses its data. A row
        // without a provider of this type is passed over.
        if (auto* provider = dynamic_cast<CollectionViewListItemRendererDataProvider*>(row->provider())) {
            provider->release();
        }
    }
    collection_.reset();
    // The list is missing when setServices was never called.
    if (list_) {
        list_->setListCollection(nullptr);
    }
}

}  // namespace qx::profile
