#include "profile/view/screenshot/PopupScreenshotView.h"

#include "profile/service/ProfileServices.h"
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
    auto picture = std::make_unique<theme::ImageContainer>(*environment().assets);
    const double w = mainPanelWidth() * PICTURE_SHARE;
    const double h = mainPanelHeight() * PICTURE_SHARE;
    picture->setSize(w, h);
    picture->setPosition((mainPanelWidth() - w) / 2, (mainPanelHeight() - h) / 2);
    picture_ = &addChildToMain(std::move(picture));
}

void PopupScreenshotView::onStop() {
    BasePopupView::onStop();
    picture_->clear();
}

void PopupScreenshotView::setTexture(const std::shared_ptr<scene::Texture>& texture) {
    picture_->setTexture(texture);
}

}  // namespace qx::profile
