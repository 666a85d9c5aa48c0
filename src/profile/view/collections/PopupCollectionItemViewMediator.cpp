/*
 * Fills the enlarged item popup: reads the item from the popup's data, sets the translated title
 * and starts the picture load through the inherited picture_, which the base gives back in
 * destroy().
 */
#include "profile/view/collections/PopupCollectionItemViewMediator.h"

#include "profile/service/ProfileServices.h"
#include "theme/controls/ImageContainer.h"
#include "users/rewards/CollectionModel.h"

namespace qx::profile {

PopupCollectionItemViewMediator::PopupCollectionItemViewMediator(inject::Injector& injector)
    : ZoomPopupMediator(injector) {}

PopupCollectionItemViewMediator::~PopupCollectionItemViewMediator() = default;

void PopupCollectionItemViewMediator::initialize() {
    const auto* data = view().data().get<CollectionItemZoomData>();
    // Covers both missing data and a record that holds no item.
    if (!data || !data->collectionItemModel) {
        return;
    }
    const auto& item = *data->collectionItemModel;
    view().setTitle(services_->phrase("common.collectionItems." + item.name()));
    // bigCollection is optional; when it is unset, the item's own icon URL is loaded instead.
    picture_.load(services_->pictures.bigCollection ? services_->pictures.bigCollection(item.itemIconURL())
                                                    : item.itemIconURL(),
                  view().picture());
}

}  // namespace qx::profile
