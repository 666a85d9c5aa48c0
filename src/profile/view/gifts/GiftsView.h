#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Mediator.h"
#include "platform/ui/lists/ListCollection.h"
#include "resources/ImageService.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "theme/popups/BaseView.h"

namespace qx {
class UserBaseModel;
class UserGiftItemModel;
}  // namespace qx
namespace qx::theme {
class CustomList;
class ImageContainer;
}  // namespace qx::theme

namespace qx::profile {

struct ProfileServices;
class GiftReceivedViewListItemRenderer;
using GiftPtr = std::shared_ptr<UserGiftItemModel>;

// Gifts found by identity: two gifts of one kind from one sender stay two items.
class GiftsListCollectionDataDescriptor final : public ui::VectorDataDescriptor<GiftPtr> {
public:
    using VectorDataDescriptor::VectorDataDescriptor;

protected:
    bool matches(const GiftPtr& element, const GiftPtr& value) const override {
        return element.get() == value.get();
    }
};

// {prev, data} of a cell that needs another picture; the cell is the one asking.
struct GiftCommitData {
    GiftPtr prev;
    GiftPtr data;
    GiftReceivedViewListItemRenderer* cell = nullptr;
};

// The gifts a player received, four square cells to a row.
class GiftsView final : public theme::BaseView, public events::EventDispatcher {
public:
    static constexpr const char* CAPTION = "gifts.caption";
    static constexpr int COLUMNS_AMOUNT = 4;
    static constexpr double GAP_SHP = 2;

    GiftsView(double width, double height, EventData data);
    ~GiftsView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<GiftsView, BaseView>();
    }

    void setServices(std::shared_ptr<const ProfileServices> services);
    void setGifts(const std::vector<GiftPtr>& gifts);
    void addNewGift(const GiftPtr& gift);
    void removeGift(const GiftPtr& gift);
    void clear() override;

    std::size_t giftCount() const { return collection_ ? collection_->length() : 0; }
    theme::CustomList& list() const { return *list_; }
    // Every cell made, on the stage or kept for reuse.
    const std::vector<GiftReceivedViewListItemRenderer*>& cells() const { return cells_; }

private:
    void refreshEmpty();

    std::shared_ptr<const ProfileServices> services_;
    theme::CustomList* list_ = nullptr;
    std::shared_ptr<ui::ListCollection> collection_;
    std::vector<GiftReceivedViewListItemRenderer*> cells_;
};

// One gift's picture on the item background; no text.
class GiftReceivedViewListItemRenderer final : public theme::CustomListItemRenderer,
                                               public resources::ILoadImageListener {
public:
    static constexpr const char* ON_COMMIT_DATA = "on_commit_data";
    static constexpr const char* ON_TRIGGERED = "on_triggered";

    // The cell's events go to the page (the scene does not bubble them).
    GiftReceivedViewListItemRenderer(std::shared_ptr<const ProfileServices> services, double side,
                                     events::EventDispatcher& page,
                                     std::function<void(GiftReceivedViewListItemRenderer*)> gone);
    ~GiftReceivedViewListItemRenderer() override;

    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const resources::ImageRequestData& data) override;
    void onLoadImageError(const async::Error& error, const resources::ImageRequestData& data) override;
    void clear();
    // The texture that arrived for the gift shown; taking it makes the caller its holder.
    std::shared_ptr<scene::Texture> takeTexture();
    const std::shared_ptr<scene::Texture>& texture() const { return texture_; }
    const GiftPtr& gift() const { return gift_; }
    // The address of the picture asked for, until it is cancelled or arrived and taken.
    const std::string& url() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    theme::ImageContainer& picture() const { return *picture_; }
    // The page is going: no word back to it.
    void detach() { gone_ = nullptr; }
    // The next gift handed in asks for its picture again.
    void resetGift() { gift_.reset(); }

protected:
    void commitData() override;

private:
    std::shared_ptr<const ProfileServices> services_;
    theme::ImageContainer* picture_ = nullptr;
    GiftPtr gift_;
    std::shared_ptr<scene::Texture> texture_;
    std::string url_;
    events::EventDispatcher& page_;
    std::function<void(GiftReceivedViewListItemRenderer*)> gone_;
};

}  // namespace qx::profile
