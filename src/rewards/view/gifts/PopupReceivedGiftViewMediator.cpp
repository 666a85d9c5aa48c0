/*
 * Fills the received gift popup and reacts to its buttons. initialize takes the gift and its owner
 * from the view's data, writes the texts, then lets setSenderTextAndShowButtons work out from the
 * gift's visibility and the viewer who may be named and which buttons appear. The picture is
 * loaded last and reaches the view through the callback given to picture_. Deleting the gift or
 * opening the sender's profile ends by closing the popup, and destroy drops what the opening held.
 */
#include "rewards/view/gifts/PopupReceivedGiftViewMediator.h"

#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"
#include "rewards/service/gifts/GiftsService.h"
#include "rewards/view/gifts/GiftPopupSteps.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::rewards {

PopupReceivedGiftViewMediator::PopupReceivedGiftViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      s_(*injector.getInstance<GiftPopupServices>()),
      picture_([this](const std::shared_ptr<scene::Texture>& texture) { view().setTexture(texture); }) {}

void PopupReceivedGiftViewMediator::initialize() {
    auto& v = view();
    if (const auto* data = v.data().get<ReceivedGiftData>()) {
        gift_ = data->gift;
        owner_ = data->userOwner;
    }
    // Added ahead of the gift check, so a popup opened without a gift can still be closed.
    addViewListener(v, "close", [this](events::Event&) { s_.popups->closePopup(&view()); });
    if (!gift_) {
        return;
    }
    v.setTitle(s_.texts->getPhrase("common.gifts." + gift_->caption()));
    v.setTillDateText(s_.texts->getPhrase(TILL_LOC, gift_->displayTill));
    v.setCreationDateText(s_.texts->getPhrase(CREATE_LOC, gift_->creationDate));
    v.setMessageText(gift_->message);
    // The loading state comes before picture_.load, so a texture handed over during that call is
    // not covered by it.
    v.showPictureLoading();
    if (StringUtil::isTextValid(gift_->message)) {
        v.visibleTextMessage();
    } else {
        v.invisibleTextMessage();
    }
    setSenderTextAndShowButtons();
    picture_.load(s_, gift_->iconUrl());
}

// Needs gift_ to be set. Prefix, name and profile button start out empty or off, so a visibility
// that no case handles reveals nothing about the sender.
void PopupReceivedGiftViewMediator::setSenderTextAndShowButtons() {
    auto& v = view();
    const bool ownerIsMe = s_.users->isApplicationUser(owner_.get());
    const std::string name = truncate(gift_->nickname, NICK_CHARS);
    std::string prefix;
    std::string shown;
    bool profile = false;
    switch (gift_->visibility) {
        case GiftsService::GIFT_PUBLIC:
            prefix = s_.texts->getPhrase(SENDER_PREFIX_LOC);
            shown = name;
            profile = true;
            break;
        case GiftsService::GIFT_PRIVATE:
            // A private sender is named to the gift's owner and to the sender himself. A third
            // player looking at the same gift gets two empty texts and no profile button.
            if (ownerIsMe || s_.users->isApplicationGlobalUserId(gift_->senderId)) {
                prefix = s_.texts->getPhrase(SENDER_PREFIX_LOC);
                shown = name + " " + s_.texts->getPhrase(PRIVATE_LOC);
                profile = true;
            }
            break;
        case GiftsService::GIFT_ANONYMOUS:
            shown = s_.texts->getPhrase(ANONYMOUS_LOC);
            break;
        default:
            break;
    }
    v.setSenderText(prefix, shown);
    // Hidden first and shown again below for the owner alone, so a button left over from an
    // earlier opening does not stay.
    v.hideRemoveButton();
    if (profile) {
        addViewListener(v, PopupReceivedGiftView::ON_BUTTON_PROFILE_TRIGGERED,
                        [this](events::Event&) { onProfile(); });
        v.showProfileButton();
    } else {
        v.hideProfileButton();
    }
    if (ownerIsMe) {
        addViewListener(v, PopupReceivedGiftView::ON_BUTTON_REMOVE_GIFT_TRIGGERED,
                        [this](events::Event&) { onRemove(); });
        v.showRemoveButton();
    }
}

void PopupReceivedGiftViewMediator::onRemove() {
    // The model logs a gift it does not hold; the popup closes all the same.
    s_.me->deleteGift(gift_);
    s_.popups->closePopup(&view());
}

// Reads gift_ unchecked: its listener is added only after initialize has found a gift. Without a
// profile popup in the services, this popup still closes.
void PopupReceivedGiftViewMediator::onProfile() {
    auto sender = s_.users->getOrCreateUserBaseModel(gift_->senderId);
    if (!sender) {
        return;  // an id the registry does not take: no profile to open
    }
    if (s_.profile) {
        // A profile already on screen is closed before it is opened for the sender.
        if (s_.profile->isShowing()) {
            s_.profile->close();
        }
        s_.profile->open(sender);
    }
    s_.popups->closePopup(&view());
}

void PopupReceivedGiftViewMediator::destroy() {
    picture_.release(s_);
    gift_.reset();
    owner_.reset();
}

}  // namespace qx::rewards
