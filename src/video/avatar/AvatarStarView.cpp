/*
 * Shows a respect star with a single image, made for the first star and given a new texture for
 * each later one.
 */
#include "video/avatar/AvatarStarView.h"

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"

namespace qx::video {

AvatarStarView::AvatarStarView(const AvatarEnvironment& environment) : environment_(environment) {
    setVisible(false);
}

AvatarStarView::~AvatarStarView() = default;

void AvatarStarView::updateRespectStar(const std::shared_ptr<RespectModel>& star) {
    if (!star) {
        return;
    }
    auto texture = environment_.assets->getTexture(star->iconUrl);
    if (!image_) {
        image_ = &addChild(std::make_unique<scene::Image>(texture));
        setVisible(true);
    } else {
        image_->setTexture(texture);
    }
    // Set again after each change of texture, so every star is a square of the same side.
    image_->setSize(widthStar(), widthStar());
}

void AvatarStarView::clear() {
    if (image_) {
        image_->removeFromParent();
        // Reset so that the next star makes a new image instead of using the removed one.
        image_ = nullptr;
    }
}

}  // namespace qx::video
