#include "notifications/view/components/NotificationIcon.h"

#include <algorithm>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Texture.h"

namespace qx::notifications {

NotificationIcon::NotificationIcon(Parts parts, double width, double height)
    : width_(width), height_(height), juggler_(parts.juggler) {
    if (parts.frame) {
        parts.frame->setWidth(width);
        parts.frame->setHeight(height);
        addChild(std::move(parts.frame));
    }
    if (parts.placeholder) {
        parts.placeholder->setPosition((width - parts.placeholder->width()) / 2,
                                       (height - parts.placeholder->height()) / 2);
        placeholder_ = &addChild(std::move(parts.placeholder));
    }
}

NotificationIcon::~NotificationIcon() {
    if (juggler_ && image_) {
        juggler_->killTweensOf(image_);
    }
}

void NotificationIcon::addImage(std::unique_ptr<scene::Node> picture) {
    if (!picture) {
        return;
    }
    if (juggler_ && image_) {
        juggler_->killTweensOf(image_);
    }
    const double pw = picture->width(), ph = picture->height();
    if (pw > 0 && ph > 0) {
        const double scale = std::min(width_ * PICTURE_FILL / pw, height_ * PICTURE_FILL / ph);
        picture->setScale(scale);
        picture->setPosition((width_ - pw * scale) / 2, (height_ - ph * scale) / 2);
    }
    image_ = &addChild(std::move(picture));
    if (juggler_) {
        image_->setAlpha(0);
        juggler_->tween(image_, FADE_SECONDS)->to(motion::props::alpha(*image_), 1);
    }
    if (placeholder_) {
        removeChild(*placeholder_);
        placeholder_ = nullptr;
    }
}

void NotificationIcon::addImageFromTexture(const std::shared_ptr<scene::Texture>& texture) {
    if (texture) {
        addImage(std::make_unique<scene::Image>(texture));
    }
}

}  // namespace qx::notifications
