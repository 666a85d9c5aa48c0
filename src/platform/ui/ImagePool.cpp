/*
 * Hands out pictures and takes them back for another use. free_ keeps the oldest at the front: set
 * adds at the back, while get looks for the same texture first and otherwise lets updateImage
 * refit the front one.
 */
#include "platform/ui/ImagePool.h"

namespace qx::ui {

std::unique_ptr<scene::Image> ImagePool::get(const std::shared_ptr<scene::Texture>& texture) {
    if (auto same = getImageFromPool(texture)) {
        return same;
    }
    return updateImage(texture);
}

void ImagePool::set(std::unique_ptr<scene::Image> picture) {
    if (!picture) {
        return;
    }
    free_.push_back(std::move(picture));
    // With a limit of 2 and A, B free, adding C destroys A; with a limit of 0 the picture just
    // added goes.
    if (free_.size() > limit_) {
        free_.pop_front();
    }
}

std::unique_ptr<scene::Image> ImagePool::getImageFromPool(const std::shared_ptr<scene::Texture>& texture) {
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        if ((*it)->texture() == texture) {
            auto picture = std::move(*it);
            free_.erase(it);
            return picture;
        }
    }
    return nullptr;
}

std::unique_ptr<scene::Image> ImagePool::updateImage(const std::shared_ptr<scene::Texture>& texture) {
    std::unique_ptr<scene::Image> picture;
    if (free_.empty()) {
        picture = std::make_unique<scene::Image>(texture);
    } else {
        picture = std::move(free_.front());
        free_.pop_front();
    }
    picture->setTexture(texture);
    // Comes after setTexture, since the natural size is that of the new texture.
    picture->readjustSize();
    return picture;
}

}  // namespace qx::ui
