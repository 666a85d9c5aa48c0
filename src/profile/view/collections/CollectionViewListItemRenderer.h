#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/UiFwd.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "users/currency/Currency.h"

namespace qx {
class CollectionModel;
class CollectionItemModel;
}  // namespace qx
namespace qx::scene {
class Texture;
}
namespace qx::theme {
class ImageContainer;
}

namespace qx::profile {

class CollectionInfoContent;
struct ProfileServices;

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

}  // namespace qx::profile
