/*
 * Ties the shared zoom popup mediator to the collection item popup; initialize() adds the filling,
 * while destroy() comes from the base.
 */
#pragma once

#include "profile/view/collections/PopupCollectionItemView.h"
#include "profile/view/components/ZoomPopupMediator.h"

namespace qx::profile {

class PopupCollectionItemViewMediator final : public ZoomPopupMediator<PopupCollectionItemView> {
public:
    explicit PopupCollectionItemViewMediator(inject::Injector& injector);
    ~PopupCollectionItemViewMediator() override;
    void initialize() override;
};

}  // namespace qx::profile
