/*
 * Binds the collections view and its row provider type to the shared list page logic, and keeps
 * the shown player and the collection to scroll to until destroy.
 */
#pragma once

#include <memory>

#include "profile/view/collections/CollectionViewListItemRendererDataProvider.h"
#include "profile/view/collections/CollectionsView.h"
#include "profile/view/components/ListPageMediator.h"

namespace qx::profile {

class CollectionsViewMediator final
    : public ListPageMediator<CollectionsView, CollectionViewListItemRendererDataProvider> {
public:
    explicit CollectionsViewMediator(inject::Injector& injector);
    void initialize() override;
    void destroy() override;

private:
    std::shared_ptr<UserBaseModel> user_;
    CollectionPtr scrollTo_;
};

}  // namespace qx::profile
