/*
 * Loads one picture at a time into an image area and tracks what is owed to the image service. A
 * non-empty url_ means a request is pending, and a non-null texture_ means a texture is held.
 * Completion turns the first state into the second, so release() cancels or gives back exactly
 * what is outstanding and can be called repeatedly.
 */
#include "profile/view/components/ZoomPicture.h"

#include <memory>

#include "theme/controls/ImageContainer.h"
#include "theme/popups/BasePopupView.h"

namespace qx::profile {

ZoomPicture::ZoomPicture(std::shared_ptr<resources::IImageService> images) : images_(std::move(images)) {}

ZoomPicture::~ZoomPicture() {
    release();
}

void ZoomPicture::load(const std::string& url, theme::ImageContainer& area) {
    // Settles the previous picture first; otherwise its request or texture would be forgotten when
    // the fields are overwritten.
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
    // The request is answered, so a later release() must return the texture and not cancel the
    // URL.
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

theme::ImageContainer& addZoomArea(theme::BasePopupView& popup, const ui::IAssetManager& assets,
                                   double share) {
    auto picture = std::make_unique<theme::ImageContainer>(assets);
    const double w = popup.mainPanelWidth() * share;
    const double h = popup.mainPanelHeight() * share;
    picture->setSize(w, h);
    // Half of the space left over goes on each side: a panel 400 wide with a share of 0.8 gives a
    // picture 320 wide at x = 40.
    picture->setPosition((popup.mainPanelWidth() - w) / 2, (popup.mainPanelHeight() - h) / 2);
    return popup.addChildToMain(std::move(picture));
}

}  // namespace qx::profile
