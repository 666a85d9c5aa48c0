/*
 * Chooses which of the user's gifts the view shows and loads its picture. The view's events drive
 * it: a new list or an added gift starts from the first gift, and a finished animation moves to
 * the next. At most one request is tracked, by its URL, and the texture on show is held until
 * another replaces it or the mediator is destroyed.
 */
#include "video/avatar/AvatarGiftViewMediator.h"

#include <algorithm>

#include "platform/async/Promise.h"

namespace qx::video {

AvatarGiftViewMediator::AvatarGiftViewMediator(inject::Injector& injector)
    : ViewMediator<AvatarGiftView>(injector),
      images_(injector.getInstance<resources::IImageService>()),
      urls_(injector.getInstance<IGiftUrls>()),
      log_(injector.getInstance<logging::ILogger>()) {}

AvatarGiftViewMediator::~AvatarGiftViewMediator() = default;

void AvatarGiftViewMediator::initialize() {
    addViewListener(view(), AvatarGiftView::USER_GIFTS_UPDATE, [this](events::Event&) { onGiftsUpdate(); });
    addViewListener(view(), AvatarGiftView::IMAGE_ANIM_COMPLETE, [this](events::Event&) {
        if (hasGifts()) {
            showNext(false);
        }
    });
    addViewListener(view(), AvatarGiftView::ADD_GIFT, [this](events::Event&) {
        if (hasGifts()) {
            showNext(true);
        }
    });
    addViewListener(view(), AvatarGiftView::REMOVE_GIFT, [this](events::Event&) {
        if (!hasGifts()) {
            view().hide();
        }
    });
    // Covers a list set on the view before these listeners existed.
    onGiftsUpdate();
}

void AvatarGiftViewMediator::destroy() {
    cancelRequest();
    if (shown_) {
        images_->releaseTexture(shown_);
        shown_.reset();
    }
    gifts_ = nullptr;
    current_.reset();
}

void AvatarGiftViewMediator::onGiftsUpdate() {
    gifts_ = view().data();
    if (!hasGifts()) {
        view().hide();
        return;
    }
    showNext(true);
}

void AvatarGiftViewMediator::showNext(bool fromStart) {
    std::size_t index = 0;
    if (!fromStart && current_) {
        const auto it = std::find(gifts_->begin(), gifts_->end(), current_);
        // Moves one past the current gift and wraps: with three gifts, the one at index 2 leads to
        // 3, then back to 0. A current gift no longer in the list also restarts at 0.
        index = it == gifts_->end() ? 0 : static_cast<std::size_t>(it - gifts_->begin()) + 1;
        if (index >= gifts_->size()) {
            index = 0;
        }
    }
    // Needs a non-empty list, which is why callers check hasGifts first.
    current_ = (*gifts_)[index];
    // Must run before requestedUrl_ is overwritten, as the old URL is what identifies the load to
    // cancel.
    cancelRequest();
    requestedUrl_ = urls_->getSmallGiftURL(current_->iconUrl());
    images_->load(requestedUrl_, *this);
}

void AvatarGiftViewMediator::cancelRequest() {
    if (!requestedUrl_.empty()) {
        images_->cancel(requestedUrl_, *this);
        requestedUrl_.clear();
    }
}

void AvatarGiftViewMediator::onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                                                 const resources::ImageRequestData&) {
    // Empty means no load is pending, so a later cancelRequest does nothing.
    requestedUrl_.clear();
    if (!hasGifts()) {
        // The gifts went away during the load, so the texture is given back unused.
        images_->releaseTexture(texture);
        return;
    }
    // A single gift stays on show; two or more fade out and bring the next. The view switches
    // textures before the old one is released.
    view().setImage(texture, gifts_->size() > 1);
    if (shown_ && shown_ != texture) {
        images_->releaseTexture(shown_);
    }
    shown_ = texture;
}

void AvatarGiftViewMediator::onLoadImageError(const async::Error& error, const resources::ImageRequestData&) {
    // No other gift is tried here; the next load waits for another event from the view.
    requestedUrl_.clear();
    log_->error("load image error: {0}", async::describe(error));
}

}  // namespace qx::video
