/*
 * Lays received gifts out in a grid of square cells and keeps track of the cells the list makes. A
 * cell given a different gift does not load the picture itself: it sends ON_COMMIT_DATA through
 * the page, the mediator requests the image, and the image service answers the cell directly. A
 * tap travels through the page in the same way as ON_TRIGGERED. setServices() must come first,
 * because it creates the list the other methods use.
 */
#include "profile/view/gifts/GiftsView.h"

#include "core/events/DataEvent.h"
#include "core/events/EventDataOf.h"
#include "platform/scene/Touch.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"
#include "profile/service/IOutsidePopups.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/ImageContainer.h"
#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"
#include "users/rewards/UserGiftItemModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::profile {

namespace {
constexpr double kGiftsStageHeight = 320;
constexpr double kGiftInset = 4;
}  // namespace

GiftsView::GiftsView(double width, double height, EventData data)
    : BaseView(width, height, std::move(data)) {}

GiftsView::~GiftsView() {
    // The cells are freed with the base class's children, after cells_ is gone; without detach()
    // their destructors would call back into a destroyed vector.
    for (auto* cell : cells_) {
        cell->detach();
    }
}

void GiftsView::setServices(std::shared_ptr<const ProfileServices> services) {
    // The list is built once; when the page is shown again, the existing list and its cells stay
    // in use.
    if (services_) {
        return;
    }
    services_ = std::move(services);
    // 320 / 100 * 2 gives a gap of 6.4.
    const double gap = kGiftsStageHeight / 100 * GAP_SHP;
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(width(), height());
    auto layout = std::make_shared<ui::TiledRowsLayout>();
    layout->setGap(gap, gap);
    layout->setRequestedColumnCount(COLUMNS_AMOUNT);
    list->setLayout(layout);
    list->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    list_ = &addChild(std::move(list));
    list_->setItemRendererFactory([this, gap] {
        // Sized when the first cell is made: the list has its width by then.
        const double side = (list_->contentWidth() - gap * (COLUMNS_AMOUNT - 1)) / COLUMNS_AMOUNT;
        auto cell = std::make_unique<GiftReceivedViewListItemRenderer>(
            services_, side, *this, [this](GiftReceivedViewListItemRenderer* gone) {
                // Run from the cell's destructor, so cells_ holds no pointer to a freed cell.
                cells_.erase(std::remove(cells_.begin(), cells_.end(), gone), cells_.end());
            });
        // The list owns the cell; cells_ only lets the mediator reach it to give its picture back.
        cells_.push_back(cell.get());
        return cell;
    });
}

void GiftsView::setGifts(const std::vector<GiftPtr>& gifts) {
    collection_ =
        std::make_shared<ui::ListCollection>(std::make_unique<GiftsListCollectionDataDescriptor>(gifts));
    refreshEmpty();
    list_->setListCollection(collection_);
    list_->scrollToBegin();
}

void GiftsView::addNewGift(const GiftPtr& gift) {
    // A gift can be added before the first answer arrives; it then starts from an empty
    // collection, which a later setGifts() replaces.
    if (!collection_) {
        setGifts({});
    }
    collection_->addItem(gift);
    refreshEmpty();
}

void GiftsView::removeGift(const GiftPtr& gift) {
    if (!collection_) {
        return;
    }
    // The descriptor compares pointers, so another object describing the same gift is not found
    // and the index is negative.
    const int index = collection_->indexOf(ui::ListItem(&gift));
    if (index >= 0) {
        collection_->removeItemAt(static_cast<std::size_t>(index));
    }
    refreshEmpty();
}

void GiftsView::clear() {
    BaseView::clear();
    collection_.reset();
    if (list_) {
        list_->setListCollection(nullptr);
    }
    hideEmptyContent();
}

void GiftsView::refreshEmpty() {
    checkEmptyContent(collection_.get(),
                      services_ ? services_->phrase("popups.userProfilePopup.gifts.empty") : std::string());
}

GiftReceivedViewListItemRenderer::GiftReceivedViewListItemRenderer(
    std::shared_ptr<const ProfileServices> services, double side, events::EventDispatcher& page,
    std::function<void(GiftReceivedViewListItemRenderer*)> gone)
    : services_(std::move(services)), page_(page), gone_(std::move(gone)) {
    setSize(side, side);
    setBackgroundSkin(services_->assets->getScale9Image("marketPopup_offerBackground"));
    auto picture = std::make_unique<theme::ImageContainer>(*services_->assets);
    picture->setPosition(kGiftInset, kGiftInset);
    // The inset comes off both sides: a cell of 100 holds a picture of 92 at 4, 4.
    picture->setSize(side - 2 * kGiftInset, side - 2 * kGiftInset);
    picture->setTouchable(false);
    picture_ = &addChild(std::move(picture));
    touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase == scene::TouchPhase::Ended && gift_) {
            DataEvent event(ON_TRIGGERED, EventData(gift_), true);
            page_.dispatchEvent(event);
        }
    });
}

GiftReceivedViewListItemRenderer::~GiftReceivedViewListItemRenderer() {
    // A cell that goes with its page gives back what it still holds.
    if (services_->images) {
        // A request still running names this cell as its listener, so it has to be cancelled
        // before the cell is gone.
        if (!url_.empty()) {
            services_->images->cancel(url_, *this);
        }
        if (auto held = takeTexture()) {
            services_->images->releaseTexture(held);
        }
    }
    if (gone_) {
        gone_(this);
    }
}

void GiftReceivedViewListItemRenderer::commitData() {
    const auto* item = data().get<GiftPtr>();
    // With no gift handed in, the cell keeps its old one and its picture, so getting the same gift
    // back needs no new load.
    if (!item || !*item) {
        return;
    }
    const GiftPtr& next = *item;
    // The same present may arrive as a new object: the cell takes the new record and keeps the
    // picture or the running request. After a failed load this also means no second try until
    // resetGift() or a different gift.
    if (gift_ && gift_->presentId() == next->presentId()) {
        gift_ = next;
        return;
    }
    clear();
    // Built before gift_ changes, so prev is still the gift shown until now. The old address and
    // texture stay in the cell for the mediator's forget() to give back.
    GiftCommitData commit{gift_, next, this};
    gift_ = next;
    DataEvent event(ON_COMMIT_DATA, EventData(std::move(commit)), true);
    page_.dispatchEvent(event);
}

void GiftReceivedViewListItemRenderer::onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                                                           const resources::ImageRequestData&) {
    // The request is finished, so there is nothing left to cancel; from here on the cell owes the
    // service a release of the texture instead.
    url_.clear();
    if (texture_ && services_->images) {
        services_->images->releaseTexture(texture_);
    }
    texture_ = texture;
    picture_->setTexture(texture);
}

void GiftReceivedViewListItemRenderer::onLoadImageError(const async::Error&,
                                                        const resources::ImageRequestData&) {
    // The spinner stops; the cell stays empty for this gift.
    url_.clear();
    picture_->loadingBar().hide();
}

void GiftReceivedViewListItemRenderer::clear() {
    picture_->removeImage();
}

std::shared_ptr<scene::Texture> GiftReceivedViewListItemRenderer::takeTexture() {
    // The picture lets go of the texture before the caller gets it, so it is not still drawn when
    // the caller releases it. Returns null when none has arrived.
    picture_->clear();
    return std::exchange(texture_, nullptr);
}

}  // namespace qx::profile
