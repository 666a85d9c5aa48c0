#pragma once

#include <memory>
#include <string>

#include "platform/inject/Mediator.h"
#include "profile/view/collections/PopupCollectionItemView.h"

namespace qx::profile {

class PopupCollectionItemViewMediator final : public inject::ViewMediator<PopupCollectionItemView> {
public:
    explicit PopupCollectionItemViewMediator(inject::Injector& injector);
    ~PopupCollectionItemViewMediator() override;
    void initialize() override;
    void destroy() override;

private:
    std::shared_ptr<const ProfileServices> services_;
    ZoomPicture picture_;
};

}  // namespace qx::profile
