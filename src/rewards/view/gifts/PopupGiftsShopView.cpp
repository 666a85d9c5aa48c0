/*
 * Lays out the gift shop's grid and category tabs and turns taps on them into events. The view
 * picks no gifts itself: a tab change announces a category id, and the listener answers by passing
 * that category's gifts to setModel. Tabs are created after construction, once the categories are
 * known, and onStop takes them away together with their handler.
 */
#include "rewards/view/gifts/PopupGiftsShopView.h"

#include "core/events/DataEvent.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "rewards/view/gifts/GiftShopViewListItemRenderer.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"
#include "theme/popups/TabItem.h"
#include "theme/popups/ViewEvents.h"

namespace qx::rewards {

// Also acts as the filter for tabs: createCategoryButtons skips an id that is not a key here. The
// map is built on the first call and shared afterwards.
const std::map<std::int32_t, std::string>& PopupGiftsShopView::categoryStyles() {
    static const std::map<std::int32_t, std::string> styles = {
        {1, "theme_style_name_tabbutton_giftshop_partition_bar"},
        {2, "theme_style_name_tabbutton_giftshop_partition_dessert"},
        {3, "theme_style_name_tabbutton_giftshop_partition_gifts"},
        {4, "theme_style_name_tabbutton_giftshop_partition_man"},
        {5, "theme_style_name_tabbutton_giftshop_partition_lady"},
        {6, "theme_style_name_tabbutton_giftshop_partition_countries"},
        {7, "theme_style_name_tabbutton_giftshop_partition_vantor"},
    };
    return styles;
}

PopupGiftsShopView::PopupGiftsShopView(const theme::PopupEnvironment& environment)
    : BasePopupView(environment) {
    addSidePanel(true);
    setSize(environment.shp(WIDTH_SHP), environment.shp(HEIGHT_SHP));
    // No tab until the catalogue's categories come.
    addSideButtons(theme::TabButtonsCollectionDataDescriptor::collection({}));
    const double gap = environment.shp(GAP_SHP);
    auto list = std::make_unique<theme::CustomList>();
    list->setSize(mainContentWidth(), mainContentHeight());
    auto layout = std::make_shared<ui::TiledRowsLayout>();
    layout->setGap(gap, gap);
    layout->setRequestedColumnCount(COLUMNS_AMOUNT);
    list->setLayout(layout);
    auto anchor = std::make_shared<ui::AnchorLayoutData>();
    anchor->left = viewPadding();
    anchor->verticalCenter = 0;
    list->setLayoutData(anchor);
    list_ = &addChildToMain(std::move(list));
    // The gaps between columns come off before dividing: a content width of 100 with gaps of 2
    // leaves 94 for 4 tiles, 23.5 each. Rows work the same way with 2 gaps for 3 tiles.
    const double tileWidth = (list_->contentWidth() - (COLUMNS_AMOUNT - 1) * gap) / COLUMNS_AMOUNT;
    const double tileHeight = (mainContentHeight() - (ROWS_AMOUNT - 1) * gap) / ROWS_AMOUNT;
    const ui::IAssetManager& assets = *environment.assets;
    const double stage = environment.stageHeight;
    // The factory runs later, whenever the list needs a tile. It holds the asset manager by
    // reference, so that must outlive the list, while the sizes are copied.
    list_->setItemRendererFactory([&assets, tileWidth, tileHeight, stage] {
        return std::make_unique<GiftShopViewListItemRenderer>(assets, tileWidth, tileHeight, stage);
    });
    list_->itemTriggered().connect([this](std::size_t index) {
        const auto& data = list_->dataProvider();
        // The index is checked against the current collection, which setModel may have replaced.
        if (!data || index >= data->length()) {
            return;
        }
        if (const auto* gift = data->itemAt(index).get<std::shared_ptr<const GiftItemModel>>()) {
            DataEvent event(GiftShopViewListItemRenderer::ON_TRIGGERED, *gift, true);
            theme::announce(*this, event);
        }
    });
}

PopupGiftsShopView::~PopupGiftsShopView() = default;

// Adds to the tabs already there and does not clear them first; onStop does the clearing.
void PopupGiftsShopView::createCategoryButtons(const std::vector<std::int32_t>& categories) {
    for (const std::int32_t id : categories) {
        const auto style = categoryStyles().find(id);
        if (style == categoryStyles().end()) {
            continue;
        }
        addSidePanelTabBarItem(theme::TabItem{.type = std::to_string(id), .styleName = style->second});
    }
    setSidePanelTabBarSelectedIndex(0);
    // The flag keeps a second call from adding another handler, which would announce each choice
    // twice. On the first call the initial tab is selected before the handler exists, so the
    // caller fills the grid for it.
    if (!listening_) {
        listening_ = true;
        tabHandler_ = addSidePanelTabBarChangeHandler([this] {
            // The bar's own index: the panel's copy of it follows at its next validation.
            const theme::TabItem* item = requireSidePanel().getItemByIndex(sidePanelTabBarSelectedIndex());
            if (item == nullptr) {
                return;
            }
            // The type was written with to_string from a category id above, so it converts back to
            // the same number.
            DataEvent event(ON_CATEGORY_BUTTON_TRIGGERED, GiftCategoryChoice{std::stoi(item->type)});
            theme::announce(*this, event);
        });
    }
}

void PopupGiftsShopView::setModel(std::vector<std::shared_ptr<const GiftItemModel>> gifts) {
    list_->setListCollection(ui::ListCollection::of(std::move(gifts)));
    // A new category starts at its first row, not at the scroll position of the previous one.
    list_->scrollToBegin();
}

// Counts the tabs present, so categories without a style are left out; 0 when there is no panel or
// no data.
std::size_t PopupGiftsShopView::categoryCount() const {
    const auto* panel = sidePanel();
    return panel && panel->dataProvider() ? panel->dataProvider()->length() : 0;
}

std::string PopupGiftsShopView::categoryTypeAt(int index) const {
    const auto* panel = sidePanel();
    const theme::TabItem* item = panel ? panel->getItemByIndex(index) : nullptr;
    return item ? item->type : std::string();
}

void PopupGiftsShopView::selectCategoryIndex(int index) {
    setSidePanelTabBarSelectedIndex(index);
}

void PopupGiftsShopView::onStop() {
    // The handler goes before the tabs, so emptying the bar cannot announce a category while the
    // popup stops. Clearing the flag lets createCategoryButtons listen again.
    if (listening_) {
        removeSidePanelTabBarChangeHandler(tabHandler_);
        listening_ = false;
    }
    removeSidePanelTabBarItems();
    BasePopupView::onStop();
}

}  // namespace qx::rewards
