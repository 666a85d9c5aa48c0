#pragma once

#include <memory>
#include <string_view>

#include "platform/inject/Injector.h"
#include "platform/inject/Mediator.h"
#include "profile/service/ProfileServices.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx::profile {

// The mediator of a profile page that shows a list: the profile's services, and a
// Provider over them for each row or tile the list makes.
template <class View, class Provider>
class ListPageMediator : public inject::ViewMediator<View>, public theme::IItemRendererDataProviderFactory {
public:
    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view /*kind*/ = {}) override {
        return std::make_unique<Provider>(services_);
    }

protected:
    explicit ListPageMediator(inject::Injector& injector)
        : inject::ViewMediator<View>(injector), services_(injector.getInstance<ProfileServices>()) {}

    std::shared_ptr<const ProfileServices> services_;
};

}  // namespace qx::profile
