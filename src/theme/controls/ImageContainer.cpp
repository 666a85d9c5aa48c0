#include "theme/controls/ImageContainer.h"

#include "platform/ui/ViewUtil.h"

namespace qx::theme {

ImageContainer::ImageContainer(const ui::IAssetManager& mainAssets) {
    setLayout(std::make_shared<ui::AnchorLayout>());
    auto bar = std::make_unique<LoadingBar>(mainAssets);
    bar->centeredLayoutData();
    bar_ = &addChild(std::move(bar));
}

ImageContainer::~ImageContainer() = default;

void ImageContainer::setTexture(std::shared_ptr<scene::Texture> texture, double alpha) {
    texture_ = texture;
    if (!picture_) {
        parked_ = std::make_unique<scene::Image>(std::move(texture));
        parked_->setTouchable(false);
        picture_ = parked_.get();
    } else {
        picture_->setTexture(std::move(texture));
    }
    if (parked_) {
        addChild(std::move(parked_));
    } else {
        setChildIndex(*picture_, numChildren() - 1);
    }
    fit();
    picture_->setAlpha(alpha);
    bar_->hide();
}

void ImageContainer::removeImage() {
    clear();
    showLoadingBar();
}

void ImageContainer::showLoadingBar() {
    validate();
    bar_->show();
}

void ImageContainer::clear() {
    if (picture_ && !parked_) {
        auto node = removeChild(*picture_);
        // The cast holds because setTexture created this node as a scene::Image.
        parked_.reset(static_cast<scene::Image*>(node.release()));
    }
}

void ImageContainer::setImageAlpha(double alpha) {
    if (picture_) {
        picture_->setAlpha(alpha);
    }
}

void ImageContainer::setWidth(double w) {
    LayoutGroup::setWidth(w);
    if (picture_) {
        fit();
    }
}

void ImageContainer::setHeight(double h) {
    LayoutGroup::setHeight(h);
    if (picture_) {
        fit();
    }
}

// Needs a non-null picture_, which callers check. Scale and size are reset first so that an
// earlier fit does not feed into this one. A 400x100 texture in a 200x100 box gets scale 0.5; its
// pivot is (200, 50) in unscaled units and its position (100, 50).
void ImageContainer::fit() {
    validate();
    picture_->setScale(1);
    picture_->readjustSize();
    ui::ViewUtil::scale(*picture_, actualWidth(), actualHeight(), ui::ViewUtil::SCALE_PROPORTIONAL_INSIDE);
    picture_->setPivot(picture_->intrinsicWidth() / 2, picture_->intrinsicHeight() / 2);
    picture_->setPosition(actualWidth() / 2, actualHeight() / 2);
}

}  // namespace qx::theme
