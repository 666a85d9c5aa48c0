/*
 * Asks the profile's user for gifts and keeps the page in step with the answers, additions and
 * deletions. It also does the image work for the cells: a commit gives back what the cell held and
 * then requests the new picture. Each address set on a cell is later cancelled or answered, and
 * each texture received is released. destroy() returns the pictures while leaving the cells ready
 * for another showing.
 */
#include "profile/view/gifts/GiftsViewMediator.h"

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

GiftsViewMediator::GiftsViewMediator(inject::Injector& injector)
    : inject::ViewMediator<GiftsView>(injector), services_(injector.getInstance<ProfileServices>()) {}

void GiftsViewMediator::initialize() {
    // Creates the list on the first call, so it has to precede setGifts() and clear(), which use
    // it.
    view().setServices(services_);
    addViewListener(view(), GiftReceivedViewListItemRenderer::ON_TRIGGERED, [this](events::Event& e) {
        e.stopPropagation();
        // The commit and trigger events carry different payload types; one that does not hold the
        // expected type is ignored.
        if (const auto* gift = dataOf<GiftPtr>(e)) {
            onTriggered(*gift);
        }
    });
    addViewListener(view(), GiftReceivedViewListItemRenderer::ON_COMMIT_DATA, [this](events::Event& e) {
        e.stopPropagation();
        if (const auto* commit = dataOf<GiftCommitData>(e)) {
            onCommit(*commit);
        }
    });
    view().showLoadingBar();
    const auto* payload = view().data().get<UserProfilePagePayload>();
    user_ = payload ? payload->user : nullptr;
    // Without a user there is nobody to listen to and no request is made; onTriggered() checks
    // user_ for the same reason.
    if (!user_) {
        return;
    }
    addViewListener(*user_, UserEvent::ON_USER_GIFTS_RESPONSE_COMPLETE, [this](events::Event&) {
        view().hideLoadingBar();
        view().setGifts(user_->gifts());
    });
    addViewListener(*user_, UserEvent::ON_USER_GIFTS_RESPONSE_ERROR, [this](events::Event&) {
        view().hideLoadingBar();
        view().showEmptyContent(services_->phrase("popups.userProfilePopup.loadError"));
    });
    addViewListener(*user_, UserEvent::ON_GIFT_ADDED, [this](events::Event& e) {
        if (const auto* added = dataOf<GiftData>(e); added && added->gift) {
            view().addNewGift(added->gift);
        }
    });
    addViewListener(*user_, UserEvent::DELETE_USER_GIFT, [this](events::Event& e) {
        if (const auto* gift = dataOf<GiftPtr>(e)) {
            view().removeGift(*gift);
        }
    });
    // Asked for last, so that the listeners above are in place even if the answer comes during the
    // call.
    user_->getGifts();
}

// A cell may have a running request, a texture, both or neither. The address is emptied after the
// cancel, so calling this again, or destroying the cell later, does not cancel or release twice.
void GiftsViewMediator::forget(GiftReceivedViewListItemRenderer& cell) {
    if (!services_->images) {
        return;
    }
    if (!cell.url().empty()) {
        services_->images->cancel(cell.url(), cell);
        cell.setUrl({});
    }
    if (auto held = cell.takeTexture()) {
        services_->images->releaseTexture(held);
    }
}

void GiftsViewMediator::onCommit(const GiftCommitData& data) {
    if (!data.cell || !data.data) {
        return;
    }
    // Comes before the new address is set; otherwise the old one would be overwritten and its
    // request could no longer be cancelled.
    forget(*data.cell);
    if (!services_->images) {
        return;
    }
    // smallGift, when set, turns the icon's address into the one to load; otherwise the icon's
    // address is used unchanged.
    const std::string url = services_->pictures.smallGift
                                ? services_->pictures.smallGift(data.data->iconUrl())
                                : data.data->iconUrl();
    // Set before load(), so an answer given during that call clears the address instead of having
    // it written back afterwards.
    data.cell->setUrl(url);
    data.cell->picture().showLoadingBar();
    services_->images->load(url, *data.cell, {}, 0);
}

void GiftsViewMediator::onTriggered(const GiftPtr& gift) {
    if (services_->outside && user_) {
        services_->outside->showReceivedGift(gift, user_);
    }
}

void GiftsViewMediator::destroy() {
    // Every picture the cells hold goes back now; the next showing loads them again.
    for (auto* cell : view().cells()) {
        forget(*cell);
        // Without this, the same present handed in at the next showing would count as already
        // shown and its cell would stay without a picture.
        cell->resetGift();
    }
    user_.reset();
    view().clear();
}

}  // namespace qx::profile
