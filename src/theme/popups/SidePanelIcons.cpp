#include "theme/popups/SidePanelIcons.h"

#include <algorithm>

#include "platform/ui/controls/ToggleButton.h"

namespace qx::theme {

namespace {

// Says that it was tapped before the tap changes the selection.
class IconTab : public ui::ToggleButton {
public:
    void trigger() override {
        const auto alive = lifetime();
        announce(*this, SidePanelIcons::TAB_TRIGGERED, true);
        if (!alive.expired()) {
            ui::ToggleButton::trigger();
        }
    }
};

}  // namespace

SidePanelIcons::SidePanelIcons(const PopupEnvironment& environment)
    : BaseSidePanel(environment, environment.shp(TAB_HEIGHT_SHP)) {
    // The tabs' column scrolls, without scroll bars, when it is taller than the panel.
    auto holder = std::make_unique<ui::ScrollContainer>();
    holder->setHorizontalScrollPolicy(ui::ScrollPolicy::Off);
    holder->setScrollBarDisplayMode(ui::ScrollBarDisplayMode::None);
    holder_ = &addChild(std::move(holder));
}

SidePanelIcons::~SidePanelIcons() {
    barResized_.disconnect();
}

std::unique_ptr<ui::TabBar> SidePanelIcons::createTabBar() {
    auto bar = std::make_unique<ui::TabBar>();
    bar->setDirection(ui::Direction::Vertical);
    bar->setDistributeTabSizes(false);
    bar->setWidth(tabHeight());
    const double side = tabHeight();
    bar->setTabFactory([side] {
        auto tab = std::make_unique<IconTab>();
        tab->setSize(side, side);
        return std::unique_ptr<ui::ToggleButton>(std::move(tab));
    });
    bar->setTabInitializer([](ui::ToggleButton& tab, const ui::ListItem& item) {
        if (const TabItem* tabItem = item.get<TabItem>(); tabItem && !tabItem->styleName.empty()) {
            if (!tab.hasStyleName(tabItem->styleName)) {
                tab.addStyleName(tabItem->styleName);
            }
        }
    });
    return bar;
}

void SidePanelIcons::placeTabBar(std::unique_ptr<ui::TabBar> bar) {
    BaseSidePanel::placeTabBar(std::move(bar));
    // Into the scrolling holder, which measures its content again when the column grows.
    auto owned = removeChild(*tabBar());
    holder_->addChild(std::move(owned));
    barResized_ = tabBar()->resized().connect([this] { holder_->markStale(ui::Aspect::Layout); });
}

void SidePanelIcons::itemsChanged() {
    const std::size_t count = dataProvider() ? dataProvider()->length() : 0;
    centred_ = count < std::size_t(MAX_ICONS_WITHOUT_GAP);
    tabBar()->setGap(centred_ ? environment().shp(GAP_SHP) : 0);
    markStale(ui::Aspect::Layout);
}

void SidePanelIcons::draw() {
    BaseSidePanel::draw();
    holder_->setPosition(0, 0);
    holder_->setSize(actualWidth(), actualHeight());
    if (ui::TabBar* bar = tabBar()) {
        // Sized before the scroller measures its content in this same pass.
        bar->validate();
        const double length = bar->actualHeight();
        bar->setX((actualWidth() - tabHeight()) / 2);
        // A centred column taller than the panel would lose its first tab above the
        // scroller's reach: it starts at the top and scrolls instead.
        bar->setY(centred_ ? std::max(0.0, (actualHeight() - length) / 2) : 0);
    }
}

}  // namespace qx::theme
