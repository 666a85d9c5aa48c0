#pragma once

#include <sigc++/connection.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "profile/view/collections/CollectionsView.h"

namespace qx::profile {

class CollectionsViewMediator final : public inject::ViewMediator<CollectionsView>,
                                      public theme::IItemRendererDataProviderFactory {
public:
    explicit CollectionsViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;
    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind) override;

private:
    std::shared_ptr<const ProfileServices> services_;
    std::shared_ptr<UserBaseModel> user_;
    CollectionPtr scrollTo_;
};

}  // namespace qx::profile
