#include "profile/view/collections/PopupCollectionItemView.h"

#include "profile/service/ProfileServices.h"
#include "theme/controls/ImageContainer.h"
#include "users/rewards/CollectionModel.h"

namespace qx::profile {

PopupCollectionItemView::PopupCollectionItemView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    // Half the stage wide: the stage of the phones' landscape aspect.
    setSize(environment.stageHeight * 16 / 9 / 2, environment.stageHeight * HEIGHT_SHARE);
    setSimple(true);
}

PopupCollectionItemView::~PopupCollectionItemView() = default;

void PopupCollectionItemView::onCreate() {
    BasePopupView::onCreate();
    auto picture = std::make_unique<theme::ImageContainer>(*environment().assets);
    const double w = mainPanelWidth() * PICTURE_SHARE;
    const double h = mainPanelHeight() * PICTURE_SHARE;
    picture->setSize(w, h);
    picture->setPosition((mainPanelWidth() - w) / 2, (mainPanelHeight() - h) / 2);
    picture_ = &addChildToMain(std::move(picture));
}

void PopupCollectionItemView::onStop() {
    BasePopupView::onStop();
    picture_->clear();
}

const std::shared_ptr<scene::Texture>& PopupCollectionItemView::texture() const {
    return picture_->texture();
}

}  // namespace qx::profile
