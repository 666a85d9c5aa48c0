#pragma once

#include <sigc++/connection.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/ListenerGroup.h"
#include "platform/inject/Mediator.h"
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
namespace qx::ui {
class Button;
class Callout;
class Label;
}  // namespace qx::ui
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
    CollectionPtr collectionModel;
    std::shared_ptr<UserBaseModel> userBaseModel;
};

// Rows found by their collection's id: another object of the same collection finds its row.
class CollectionItemListCollectionDataDescriptor final : public ui::VectorDataDescriptor<CollectionRecord> {
public:
    using VectorDataDescriptor::VectorDataDescriptor;
    int indexOf(const ui::ListItem& item) const override;
};

// Every configured collection with the owner's counts; for the signed-in player the
// exchange of a complete one.
class CollectionsView final : public theme::BaseView {
public:
    static constexpr const char* CAPTION = "collections.caption";
    static constexpr double ROW_HEIGHT_SHP = 25;
    static constexpr double ROW_GAP_SHP = 2;

    CollectionsView(double width, double height, EventData data);
    ~CollectionsView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<CollectionsView, BaseView>();
    }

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
    theme::IItemRendererDataProviderFactory* factory_ = nullptr;
    theme::CustomList* list_ = nullptr;
    std::shared_ptr<ui::ListCollection> collection_;
    std::vector<CollectionViewListItemRenderer*> rows_;
};

// One item of a row: its picture (faint while not held) and its count.
class CollectionItemView final : public ui::LayoutGroup {
public:
    CollectionItemView(const ProfileServices& services, double width, double height);
    void setAmount(std::uint32_t amount);
    void setTexture(const std::shared_ptr<scene::Texture>& texture, bool isCollected);
    void clear();

    std::string name;
    ui::Label& amount() const { return *amount_; }
    theme::ImageContainer& picture() const { return *picture_; }

private:
    theme::ImageContainer* picture_ = nullptr;
    ui::Label* amount_ = nullptr;
};

// One collection: its name with the info button, five cells and, for a complete
// collection of the signed-in player, the exchange button.
class CollectionViewListItemRenderer final : public theme::CustomListItemRenderer,
                                             public events::EventDispatcher {
public:
    static constexpr int ITEMS_IN_COLLECTION = 5;
    static constexpr const char* EXCHANGE_TRIGGERED = "exchange_triggered";
    static constexpr const char* INFO_TRIGGERED = "info_triggered";
    static constexpr const char* ITEM_TRIGGERED = "item_triggered";
    static constexpr double BUTTON_BAND_SHP = 8;
    static constexpr double BUTTON_WIDTH_SHP = 30;

    CollectionViewListItemRenderer(std::shared_ptr<const ProfileServices> services, double width,
                                   double height);
    ~CollectionViewListItemRenderer() override;

    void setModel(const CollectionModel& collection);
    void setTexture(const std::shared_ptr<scene::Texture>& texture, const std::string& name,
                    bool isCollected);
    void updateCollectionItems(const std::vector<std::shared_ptr<CollectionItemModel>>& items);
    void addExchangeButton();
    void removeExchangeButton();
    void enableExchangeButton();
    void disableExchangeButton();
    void showInfoButton();
    void hideInfoButton();
    // The reward of the shown collection in a call-out at the info button's right, built
    // anew at each showing; a touch that begins elsewhere, new data or the row's end closes it.
    void showInfoCallout();
    void hideInfoCallout();
    const CollectionInfoContent* infoCallout() const;
    void setGone(std::function<void(CollectionViewListItemRenderer*)> gone) { gone_ = std::move(gone); }

    ui::Label& title() const { return *title_; }
    ui::Button& infoButton() const { return *info_; }
    ui::Button* exchangeButton() const { return exchange_; }
    CollectionItemView& cell(int index) const { return *cells_[index]; }

protected:
    void commitData() override;

private:
    void raise(const char* type, std::string name = {});

    std::shared_ptr<const ProfileServices> services_;
    double baseHeight_ = 0;
    ui::Label* title_ = nullptr;
    ui::Button* info_ = nullptr;
    ui::Button* exchange_ = nullptr;
    CollectionItemView* cells_[ITEMS_IN_COLLECTION] = {};
    std::function<void(CollectionViewListItemRenderer*)> gone_;
    std::optional<Currency> reward_;
    ui::Callout* callout_ = nullptr;
    std::weak_ptr<void> calloutAlive_;
    sigc::connection touchOutside_;
};

// The logic of one row: its pictures, the exchange and the taps on its cells. Every
// picture it received goes back once: on the next collection and when it lets go.
class CollectionViewListItemRendererDataProvider final : public theme::IItemRendererDataProvider,
                                                         public resources::ILoadImageListener {
public:
    explicit CollectionViewListItemRendererDataProvider(std::shared_ptr<const ProfileServices> services);
    ~CollectionViewListItemRendererDataProvider() override;

    void setRenderer(ui::IListItemRenderer& renderer) override;
    void commitData(const ui::ListItem& data) override;
    void dispose() override;
    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const resources::ImageRequestData& data) override;
    void onLoadImageError(const async::Error& error, const resources::ImageRequestData& data) override;
    void exchangeCollection();
    void triggeredItem(const std::string& name);
    void release();

    const CollectionPtr& collectionModel() const { return record_.collectionModel; }

private:
    bool isOwn() const;
    void applyExchangeRule();

    std::shared_ptr<const ProfileServices> services_;
    CollectionViewListItemRenderer* row_ = nullptr;
    events::ListenerGroup rowListeners_;
    events::ListenerGroup userListeners_;
    CollectionRecord record_;
    // The pictures asked for and those that arrived, by item name.
    std::map<std::string, std::string> urls_;
    std::map<std::string, std::shared_ptr<scene::Texture>> textures_;
};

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
