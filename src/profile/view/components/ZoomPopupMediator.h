#pragma once

#include <memory>

#include "platform/inject/Injector.h"
#include "platform/inject/Mediator.h"
#include "profile/service/ProfileServices.h"
#include "profile/view/components/ZoomPicture.h"

namespace qx::profile {

// The mediator of a zoom popup: the profile's services and the popup's big picture,
// given back when the popup closes.
template <class View>
class ZoomPopupMediator : public inject::ViewMediator<View> {
public:
    void destroy() override { picture_.release(); }

protected:
    explicit ZoomPopupMediator(inject::Injector& injector)
        : inject::ViewMediator<View>(injector),
          services_(injector.getInstance<ProfileServices>()),
          picture_(services_->images) {}

    std::shared_ptr<const ProfileServices> services_;
    ZoomPicture picture_;
};

}  // namespace qx::profile
