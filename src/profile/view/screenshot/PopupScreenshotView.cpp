/*
 * Enlarges one picture in a popup whose size is fixed at construction. onCreate builds the picture
 * area, setTexture fills it and onStop clears it, so both of these need onCreate to have run
 * first.
 */
#include "profile/view/screenshot/PopupScreenshotView.h"

#include "profile/service/ProfileServices.h"
#include "profile/view/components/ZoomPicture.h"
#include "theme/controls/ImageContainer.h"

namespace qx::profile {

PopupScreenshotView::PopupScreenshotView(const theme::PopupEnvironment& environment, double stageWidth)
    : BasePopupView(environment) {
    setSize(stageWidth * WIDTH_SHARE, environment.shp(HEIGHT_SHP));
    setSimple(true);
}

PopupScreenshotView::~PopupScreenshotView() = default;

void PopupScreenshotView::onCreate() {
    BasePopupView::onCreate();
    picture_ = &addZoomArea(*this, *environment().assets, PICTURE_SHARE);
}

void PopupScreenshotView::onStop() {
    BasePopupView::onStop();
    // Only the content is cleared; picture_ still points at the same area.
    picture_->clear();
}

void PopupScreenshotView::setTexture(const std::shared_ptr<scene::Texture>& texture) {
    picture_->setTexture(texture);
}

}  // namespace qx::profile
