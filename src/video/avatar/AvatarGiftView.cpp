/*
 * Shows one gift picture at a time, fading it in and optionally holding it and fading it out.
 * setData and the gift methods only send events; a listener picks the picture and passes it to
 * setImage. A full cycle ends with IMAGE_ANIM_COMPLETE, the cue for the next one.
 */
#include "video/avatar/AvatarGiftView.h"

#include <algorithm>

#include "core/events/DataEvent.h"
#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Image.h"

namespace qx::video {

AvatarGiftView::AvatarGiftView(const AvatarEnvironment& environment) : environment_(environment) {
    setVisible(false);
}

AvatarGiftView::~AvatarGiftView() {
    // The pending callbacks capture this, so they must be stopped before the view goes away.
    stopFades();
}

void AvatarGiftView::setData(const GiftList* gifts) {
    // The list is borrowed: its owner must keep it alive until setData or dispose replaces the
    // pointer.
    data_ = gifts;
    events::Event event(USER_GIFTS_UPDATE);
    dispatchEvent(event);
}

void AvatarGiftView::setImage(std::shared_ptr<scene::Texture> texture, bool animFadeOut) {
    // Otherwise the hold of the previous picture could still fire and fade out the new one.
    stopFades();
    if (!image_) {
        image_ = &addChild(std::make_unique<scene::Image>(texture));
        image_->readjustSize();
        const double box = side() * IMAGE_PART;
        const double w = image_->intrinsicWidth(), h = image_->intrinsicHeight();
        // Fitted once, to the first picture, and reused for later ones. With a stage height of 320
        // the box is 17.92, so a 64 by 32 picture gets the scale 0.28. An empty size falls back to
        // 1.
        imageScale_ = w > 0 && h > 0 ? std::min(box / w, box / h) : 1;
    } else {
        image_->setTexture(texture);
        image_->readjustSize();
    }
    image_->setSize(image_->intrinsicWidth() * imageScale_, image_->intrinsicHeight() * imageScale_);
    image_->setPosition((side() - image_->intrinsicWidth()) / 2, (side() - image_->intrinsicHeight()) / 2);
    setVisible(true);
    image_->setAlpha(0);
    auto& juggler = *environment_.juggler;
    auto& fadeIn = juggler.tween(image_, FADE_SECONDS)->to(motion::props::alpha(*image_), 1);
    if (animFadeOut) {
        // The fade in takes 1 s, the hold 3 s and the fade out 1 s, so the event comes about 5 s
        // after setImage. Without animFadeOut the picture stays and no event is sent.
        fadeIn.onComplete([this, &juggler] {
            hold_ = juggler.delayedCall(
                HOLD_SECONDS,
                [this, &juggler] {
                    // The call has fired, so stopFades has no hold left to kill.
                    hold_.reset();
                    juggler.tween(image_, FADE_SECONDS)
                        ->to(motion::props::alpha(*image_), 0)
                        .onComplete([this] {
                            events::Event event(IMAGE_ANIM_COMPLETE);
                            dispatchEvent(event);
                        });
                },
                image_);
        });
    }
}

void AvatarGiftView::addNewGift(const std::shared_ptr<UserGiftItemModel>& gift) {
    DataEvent event(ADD_GIFT, gift);
    dispatchEvent(event);
}

void AvatarGiftView::removeGift(const std::shared_ptr<UserGiftItemModel>& gift) {
    DataEvent event(REMOVE_GIFT, gift);
    dispatchEvent(event);
}

void AvatarGiftView::hide() {
    stopFades();
    setVisible(false);
}

void AvatarGiftView::dispose() {
    stopFades();
    data_ = nullptr;
}

void AvatarGiftView::stopFades() {
    if (hold_) {
        hold_->kill();
        hold_.reset();
    }
    if (image_ && environment_.juggler) {
        environment_.juggler->killTweensOf(image_);
    }
}

}  // namespace qx::video
