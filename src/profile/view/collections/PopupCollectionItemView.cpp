/*
 * Shows one collection item's picture enlarged in a simple popup, creating the picture area on
 * creation and emptying it on stop.
 */
#include "profile/view/collections/PopupCollectionItemView.h"

#include "profile/service/ProfileServices.h"
#include "theme/controls/ImageContainer.h"
#include "users/rewards/CollectionModel.h"

namespace qx::profile {

// The width follows from the stage height alone: 320 gives 320 * 16 / 9 / 2, about 284.
PopupCollectionItemView::PopupCollectionItemView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    // Half the stage wide: the stage of the phones' landscape aspect.
    setSize(environment.stageHeight * 16 / 9 / 2, environment.stageHeight * HEIGHT_SHARE);
    setSimple(true);
}

PopupCollectionItemView::~PopupCollectionItemView() = default;

void PopupCollectionItemView::onCreate() {
    BasePopupView::onCreate();
    picture_ = &addZoomArea(*this, *environment().assets, PICTURE_SHARE);
}

void PopupCollectionItemView::onStop() {
    BasePopupView::onStop();
    // Relies on onCreate having set picture_.
    picture_->clear();
}

const std::shared_ptr<scene::Texture>& PopupCollectionItemView::texture() const {
    return picture_->texture();
}

}  // namespace qx::profile
