#pragma once

#include <sigc++/connection.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/view/collections/CollectionsView.h"

namespace qx::profile {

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

}  // namespace qx::profile
