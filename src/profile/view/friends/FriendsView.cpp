/*
 * Shows the friends as a scrolling list that loads more rows when pulled at the bottom. The
 * constructor sets up the list and its row factory; setModel() supplies the first rows, and
 * addNew(), remove() and loadPullDataComplete() edit the same collection. A pull dispatches
 * LOAD_PULL_DATA, and its sender is expected to be answered through loadPullDataComplete() or
 * hidePullDataError(), which hide the spinner. Edits to the collection are followed by
 * refreshEmpty(), so that the notice for an empty list stays correct.
 */
#include "profile/view/friends/FriendsView.h"

#include <algorithm>
#include <cmath>

#include "core/events/DataEvent.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/friends/FriendListCollectionDataDescriptor.h"
#include "profile/view/friends/FriendViewListItemRenderer.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/LoadingBar.h"
#include "users/friends/UserFriendModel.h"

namespace qx::profile {

namespace {
constexpr double kFriendsStageHeight = 320;
// Turns a percentage of the stage height into units: shp(8) is 320 / 100 * 8 = 25.6.
constexpr double shp(double percent) {
    return kFriendsStageHeight / 100 * percent;
}
// The pull spinner's size and its faintest look while pulled.
constexpr double kPullViewSide = shp(8);
constexpr double kPullAlpha = 0.3;
}  // namespace

FriendsView::FriendsView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {
    auto list = std::make_unique<theme::CustomList>();
    // The this-> picks the view's own size and not the constructor parameters of the same name;
    // the subtraction leaves room for the scrollers.
    list->setSize(this->width() - theme::CustomList::SCROLLER_THICKNESS,
                  this->height() - theme::CustomList::SCROLLER_THICKNESS);
    list->setLayout(theme::rowsLayout(shp(ROW_GAP_SHP)));
    list_ = &addChild(std::move(list));
    // Both lambdas read the members when a row is made, not now. services_ is still null here, so
    // setServices() must be called before any rows are shown, because the row's constructor
    // dereferences it.
    list_->setItemRendererFactory(theme::CustomListItemRenderer::factoryFor(
        *list_,
        [this] {
            return std::make_unique<FriendViewListItemRenderer>(services_, list_->contentWidth(),
                                                                shp(ROW_HEIGHT_SHP));
        },
        [this] { return factory_; }));
    list_->pulling().connect([this](double ratio) { onPulling(ratio); });
    list_->pullUpdate().connect([this] { onPullUpdate(); });
}

FriendsView::~FriendsView() = default;

void FriendsView::setServices(std::shared_ptr<const ProfileServices> services) {
    services_ = std::move(services);
}

void FriendsView::setModel(const Friends& friends) {
    // Replaces the whole collection, so rows added earlier by a pull or by addNew() are gone.
    collection_ = FriendListCollectionDataDescriptor::collection(friends);
    list_->setListCollection(collection_);
    refreshEmpty();
}

void FriendsView::loadPullDataComplete(const Friends& friends) {
    hidePullView();
    // A page may arrive before setModel() or after clear(); an empty collection is then created to
    // receive it.
    if (!collection_) {
        collection_ = FriendListCollectionDataDescriptor::collection({});
        list_->setListCollection(collection_);
    }
    for (const auto& entry : friends) {
        // Appends without looking for duplicates; a record delivered twice takes two rows.
        collection_->addItem(entry);
    }
    refreshEmpty();
}

void FriendsView::hidePullDataError() {
    hidePullView();
}

void FriendsView::enabledBottomPullView() {
    // A second call keeps the spinner already attached, and without assets none can be built.
    if (pullView_ || !services_ || !services_->assets) {
        return;
    }
    auto bar = std::make_unique<theme::LoadingBar>(*services_->assets);
    bar->setSize(kPullViewSide);
    // The pointer is taken before the move, since bar is empty afterwards and the list owns the
    // spinner.
    pullView_ = bar.get();
    list_->setBottomPullView(std::move(bar));
}

void FriendsView::disabledBottomPullView() {
    if (!pullView_) {
        return;
    }
    list_->setIsBottomPullViewActive(false);
    pullView_->hide();
    // Forgotten before the list is told to drop the spinner, so the pull handlers cannot reach it
    // any more.
    pullView_ = nullptr;
    list_->setBottomPullView(nullptr);
}

void FriendsView::addNew(const std::shared_ptr<UserFriendModel>& userFriendModel) {
    if (!collection_) {
        collection_ = FriendListCollectionDataDescriptor::collection({});
        list_->setListCollection(collection_);
    }
    // New friends go to the top, whereas pulled pages are added at the end.
    collection_->addItemAt(0, userFriendModel);
    refreshEmpty();
}

void FriendsView::remove(const std::shared_ptr<UserFriendModel>& userFriendModel) {
    if (collection_) {
        // The item wraps the address of the shared pointer, and the lookup compares record
        // objects. A negative index means the record is not listed, and nothing is removed.
        const int index = collection_->indexOf(ui::ListItem(&userFriendModel));
        if (index >= 0) {
            collection_->removeItemAt(static_cast<std::size_t>(index));
        }
    }
    refreshEmpty();
}

void FriendsView::clear() {
    BaseView::clear();
    if (collection_) {
        collection_->removeAll();
    }
    collection_.reset();
    list_->setListCollection(nullptr);
    // Hides the spinner but leaves it attached; disabledBottomPullView() is what detaches it.
    hidePullView();
}

std::size_t FriendsView::rowCount() const {
    return collection_ ? collection_->length() : 0;
}

const FriendsView::Friends& FriendsView::rows() const {
    // A static empty vector lets the method return a reference even when there is no collection.
    static const Friends none;
    return collection_ ? collection_->vector<std::shared_ptr<UserFriendModel>>() : none;
}

bool FriendsView::isPullViewAttached() const {
    return pullView_ != nullptr;
}

void FriendsView::onPulling(double ratio) {
    // Once the list reports the pull view active, loading has taken over and the drag must not
    // fade the spinner again.
    if (!pullView_ || list_->isBottomPullViewActive()) {
        return;
    }
    // The spinner grows clearer and its rotation time shorter as the pull goes on: a ratio of 0.5
    // gives alpha 0.15 and floor(2.5) = 2, unless the default time is larger, which is the lower
    // bound.
    pullView_->setAlpha(kPullAlpha * ratio);
    pullView_->setTimeRotation(std::max(PULL_VIEW_DEFAULT_TIME_ROTATION, std::floor(3 - ratio)));
    pullView_->show();
}

void FriendsView::onPullUpdate() {
    if (!pullView_) {
        return;
    }
    pullView_->setAlpha(1);
    pullView_->setTimeRotation(PULL_VIEW_DEFAULT_TIME_ROTATION);
    pullView_->show();
    // Sends the number of rows already shown, so with 20 rows the listener receives 20 and can
    // tell where the next page starts.
    DataEvent event(LOAD_PULL_DATA, EventData(rowCount()));
    dispatchEvent(event);
}

void FriendsView::hidePullView() {
    if (!pullView_) {
        return;
    }
    list_->setIsBottomPullViewActive(false);
    pullView_->hide();
}

void FriendsView::refreshEmpty() {
    // Without services the bare phrase key stands in for the text, so this can run before
    // setServices().
    checkEmptyContent(collection_.get(), services_ ? services_->phrase(EMPTY_KEY) : std::string(EMPTY_KEY));
}

}  // namespace qx::profile
