/*
 * Declares the collections page, the record behind each row and the descriptor that finds a record
 * by collection id. A caller gives the view its services first, then the provider factory, then
 * the collections; a single collection can afterwards be replaced or scrolled to by its index. The
 * view shares ownership of the records' container but merely refers to the factory and the rows.
 */
#pragma once

#include <sigc++/connection.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerGroup.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/lists/ListCollection.h"
#include "resources/ImageService.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "theme/popups/BaseView.h"
#include "users/currency/Currency.h"

namespace qx {
class CollectionModel;
class CollectionItemModel;
class UserBaseModel;
}  // namespace qx
namespace qx::theme {
class CustomList;
class ImageContainer;
}  // namespace qx::theme

namespace qx::profile {

class CollectionInfoContent;

struct ProfileServices;
using CollectionPtr = std::shared_ptr<CollectionModel>;

// {collectionModel, userBaseModel}: one row of the collections page.
struct CollectionRecord {
    // May be null; the search and the row's provider both skip such a record.
    CollectionPtr collectionModel;
    // The player whose counts are shown. Null makes the row behave like that of another player.
    std::shared_ptr<UserBaseModel> userBaseModel;
};

// Rows found by their collection's id: another object of the same collection finds its row.
class CollectionItemListCollectionDataDescriptor final : public ui::VectorDataDescriptor<CollectionRecord> {
public:
    using VectorDataDescriptor::VectorDataDescriptor;
    // Gives -1 when nothing matches.
    int indexOf(const ui::ListItem& item) const override;
};

// Every configured collection with the owner's counts; for the signed-in player the
// exchange of a complete one.
class CollectionsView final : public theme::BaseView {
public:
    static constexpr const char* CAPTION = "collections.caption";
    // In percent of the stage height, like the gap below.
    static constexpr double ROW_HEIGHT_SHP = 25;
    static constexpr double ROW_GAP_SHP = 2;

    CollectionsView(double width, double height, EventData data);
    ~CollectionsView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<CollectionsView, BaseView>();
    }

    // Must run before setCollections and list(), which both use the list it creates.
    void setServices(std::shared_ptr<const ProfileServices> services);
    void setCollectionItemRendererDataProviderFactory(theme::IItemRendererDataProviderFactory* factory) {
        factory_ = factory;
    }
    void setCollections(const std::vector<CollectionPtr>& collections,
                        const std::shared_ptr<UserBaseModel>& user);
    int getItemIndex(const CollectionPtr& collection) const;
    void showCollectionById(int index);
    void updateCollection(const CollectionPtr& collection);
    void clear() override;

    theme::CustomList& list() const { return *list_; }
    std::size_t rowCount() const { return collection_ ? collection_->length() : 0; }
    const std::vector<class CollectionViewListItemRenderer*>& rows() const { return rows_; }

private:
    std::shared_ptr<const ProfileServices> services_;
    // Not owned: whoever sets it has to reset it to null before the factory ends.
    theme::IItemRendererDataProviderFactory* factory_ = nullptr;
    theme::CustomList* list_ = nullptr;
    // Null before setCollections and after clear; rowCount is then 0 and getItemIndex gives -1.
    std::shared_ptr<ui::ListCollection> collection_;
    // Not owned. The row factory adds each row, and the row's gone callback removes it.
    std::vector<CollectionViewListItemRenderer*> rows_;
};

}  // namespace qx::profile
