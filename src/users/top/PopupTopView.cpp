/*
 * Lays out the top popup and turns tab choices into one number, the top type. A change in either
 * tab bar goes through announceChange, which raises CHANGE_TOP_TYPE for the mediator. The mediator
 * answers through clearUsersTop, setModel and showList. Rows are built by the list on demand and
 * get their providers from factory_, which is set after construction and therefore looked up late.
 */
#include "users/top/PopupTopView.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/CustomSelectedStyleTabBar.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"
#include "users/top/TopViewListItemRenderer.h"

namespace qx {

namespace {
constexpr double kWidthShp = 110;
constexpr double kHeightShp = 95;
constexpr double kPeriodBarShp = 10;
constexpr double kListGap = 2;
constexpr int kMonth = 2;
constexpr const char* kPeriodKeys[] = {"popups.topDate.top0", "popups.topDate.top1", "popups.topDate.top2",
                                       "popups.topDate.top3"};
}  // namespace

PopupTopView::PopupTopView(const theme::PopupEnvironment& environment) : PopupMultiView(environment) {
    addSidePanel(true);
    setSize(environment.shp(kWidthShp), environment.shp(kHeightShp));
    addSideButtons(theme::TabButtonsCollectionDataDescriptor::collection({
        {.type = "chips", .styleName = "theme_style_name_tabbutton_top_partition_chips"},
        {.type = "respects", .styleName = "theme_style_name_tabbutton_top_partition_respects"},
    }));
    // Both tab bars end in announceChange, so the listener reads the combined type from the view
    // instead of getting it with the event.
    addSidePanelTabBarChangeHandler([this] { announceChange(); });

    const double width = mainContentWidth();
    const double barHeight = environment.shp(kPeriodBarShp);
    std::vector<std::string> labels;
    for (const char* key : kPeriodKeys) {
        // Without a locale the tabs show the phrase keys themselves.
        labels.push_back(environment.locale ? environment.locale->getPhrase(key) : std::string(key));
    }
    auto bar = std::make_unique<theme::CustomSelectedStyleTabBar>();
    bar->setCustomTabStyleName("theme_style_name_tabbar_black_leaf");
    bar->setDefaultTabStyleName("theme_style_name_tabbar_black_leaf_default");
    bar->setSelectedTabStyleName("theme_style_name_tabbar_black_leaf_selected");
    // The label function dereferences the item unchecked, so the data provider must hold strings
    // and nothing else.
    bar->setLabelFunction([](const ui::ListItem& item) { return *item.get<std::string>(); });
    bar->setDataProvider(ui::ListCollection::of(std::move(labels)));
    // Selected before changed() is connected below, so this first choice announces nothing. The
    // mediator asks for the first top itself when it registers; with the first side tab that is
    // type 2 + 0 = 2.
    bar->setSelectedIndex(kMonth);
    bar->setPosition(viewPadding(), viewPadding());
    bar->setSize(width, barHeight);
    bar->changed().connect([this] { announceChange(); });
    periodBar_ = &addChildToMain(std::move(bar));

    auto list = std::make_unique<theme::CustomList>();
    const double listHeight = mainContentHeight() - barHeight - kListGap;
    // The list's size takes in the strip of its scroll bar.
    list->setSize(width - theme::CustomList::SCROLLER_THICKNESS,
                  listHeight - theme::CustomList::SCROLLER_THICKNESS);
    list->setPosition(viewPadding(), viewPadding() + barHeight + kListGap);
    list->setLayout(theme::rowsLayout(kListGap));
    // Three rows fill the list.
    const double rowHeight = list->actualHeight() / 3 - kListGap;
    const ui::IAssetManager& assets = *environment.assets;
    const locale::ILocaleUtil* texts = environment.locale;
    list_ = &addChildToMain(std::move(list));
    // Set after addChildToMain because the callbacks work through list_, which is null until then.
    list_->setItemRendererFactory(theme::CustomListItemRenderer::factoryFor(
        *list_,
        [this, &assets, texts, rowHeight] {
            return std::make_unique<TopViewListItemRenderer>(assets, texts, list_->contentWidth(), rowHeight);
        },
        [this]() -> theme::IItemRendererDataProviderFactory* {
            // Null until the mediator has set its factory. RowProviders dereferences factory_
            // unchecked, so it must not be handed out earlier.
            return factory_ ? &rowProviders_ : nullptr;
        }));
}

PopupTopView::~PopupTopView() = default;

// Wraps the mediator's provider in an adapter, since the list knows only the theme's provider
// interface. The kind is ignored because all rows are alike.
std::unique_ptr<theme::IItemRendererDataProvider> PopupTopView::RowProviders::createItemRendererDataProvider(
    std::string_view) {
    return std::make_unique<TopRowProviderAdapter>(view_.factory_->createItemRendererDataProvider());
}

// Periods are 0 to 3 and kinds step by 6, so the sums do not collide: the last period of respects
// is 3 + 6 = 9, of chips 3 + 0 = 3.
int PopupTopView::currentTopType() const {
    return periodBar_->selectedIndex() + topKind();
}

int PopupTopView::topKind() const {
    // Without a side panel or its tab bar the kind falls back to 0, chips.
    const int side = sidePanel() && sidePanel()->tabBar() ? sidePanel()->tabBarSelectedIndex() : 0;
    return side * RESPECTS_TYPE;
}

void PopupTopView::setModel(const std::vector<TopRowRecord>& rows) {
    rows_ = rows;
    list_->setListCollection(ui::ListCollection::of(rows_));
    list_->scrollToBegin();
}

void PopupTopView::clearUsersTop() {
    rows_.clear();
    // The list is detached from its collection as well, so no row of the former top remains to be
    // shown while another one loads.
    list_->setListCollection(nullptr);
}

void PopupTopView::showList() {
    list_->setVisible(true);
    list_->scrollToBegin();
}

void PopupTopView::hideList() {
    list_->setVisible(false);
}

void PopupTopView::onStop() {
    // The rows go first, so the tab change below finds the list already empty.
    clearUsersTop();
    periodBar_->setSelectedIndex(0);
    PopupMultiView::onStop();
}

// Carries no data: listeners call currentTopType(), which already gives the new choice.
void PopupTopView::announceChange() {
    events::Event change{std::string(CHANGE_TOP_TYPE)};
    dispatchEvent(change);
}

// The base is built before mediator_, so view() can be used here. The mediator stays idle until
// initialize().
PopupTopViewMediatorBinding::PopupTopViewMediatorBinding(inject::Injector& injector)
    : inject::ViewMediator<PopupTopView>(injector), mediator_(injector, view()) {}

void PopupTopViewMediatorBinding::initialize() {
    mediator_.onRegister();
}

void PopupTopViewMediatorBinding::destroy() {
    mediator_.onRemove();
}

}  // namespace qx
