#include "profile/view/components/ZoomPicture.h"

#include "theme/controls/ImageContainer.h"

namespace qx::profile {

ZoomPicture::ZoomPicture(std::shared_ptr<resources::IImageService> images) : images_(std::move(images)) {}

ZoomPicture::~ZoomPicture() {
    release();
}

void ZoomPicture::load(const std::string& url, theme::ImageContainer& area) {
    release();
    area_ = &area;
    area.showLoadingBar();
    if (!images_) {
        return;
    }
    url_ = url;
    images_->load(url_, *this, {}, PRIORITY);
}

void ZoomPicture::release() {
    if (images_) {
        if (!url_.empty()) {
            images_->cancel(url_, *this);
        }
        if (texture_) {
            images_->releaseTexture(texture_);
        }
    }
    url_.clear();
    texture_.reset();
    area_ = nullptr;
}

void ZoomPicture::onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                                      const resources::ImageRequestData&) {
    url_.clear();
    texture_ = texture;
    if (area_) {
        area_->setTexture(texture);
    }
}

void ZoomPicture::onLoadImageError(const async::Error&, const resources::ImageRequestData&) {
    url_.clear();
    if (area_) {
        area_->loadingBar().hide();
    }
}

}  // namespace qx::profile
