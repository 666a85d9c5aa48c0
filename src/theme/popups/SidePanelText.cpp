/*
 * Lays out a centred column of text tabs with delimiter lines drawn over it. createTabBar sets how
 * tabs are made and labelled, collectionInstalled ties the lines to the collection's changes, and
 * draw fits both to the panel. The tab height is the shared measure: it spaces the lines and gives
 * the column its length.
 */
#include "theme/popups/SidePanelText.h"

#include "core/locale/ILocaleUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/layout/Layout.h"

namespace qx::theme {

SidePanelText::SidePanelText(const PopupEnvironment& environment)
    : BaseSidePanel(environment, environment.shp(TAB_HEIGHT_SHP)) {}

SidePanelText::~SidePanelText() {
    // The handler captures this panel, and the collection may live longer.
    collectionChanged_.disconnect();
}

std::unique_ptr<ui::TabBar> SidePanelText::createTabBar() {
    auto bar = std::make_unique<ui::TabBar>();
    bar->setDirection(ui::Direction::Vertical);
    bar->setDistributeTabSizes(false);
    bar->setCustomTabStyleName(TAB_STYLE_NAME);
    const double height = tabHeight();
    bar->setTabFactory([height] {
        auto tab = std::make_unique<ui::ToggleButton>();
        tab->setHeight(height);
        return tab;
    });
    // The pointer is captured as it is, so the locale must outlive the bar's use of it.
    const locale::ILocaleUtil* locale = environment().locale;
    bar->setTabInitializer([locale](ui::ToggleButton& tab, const ui::ListItem& item) {
        const TabItem* tabItem = item.get<TabItem>();
        if (tabItem && !tabItem->labelLocaleTag.empty()) {
            // Without a locale the tag itself becomes the label; an item with an empty tag leaves
            // the label untouched.
            tab.setLabel(locale ? locale->getPhrase(tabItem->labelLocaleTag) : tabItem->labelLocaleTag);
        }
    });
    return bar;
}

void SidePanelText::collectionInstalled() {
    // Cuts the tie to the previous collection, whose changes would otherwise still redraw the
    // lines.
    collectionChanged_.disconnect();
    if (dataProvider()) {
        collectionChanged_ = dataProvider()->changed().connect([this] { drawDelimiters(); });
    }
}

void SidePanelText::updateLabels() {
    if (dataProvider()) {
        dataProvider()->updateAll();
    }
}

void SidePanelText::drawDelimiters() {
    const double t = tabHeight() / 20;
    if (!delimiters_) {
        auto group = std::make_unique<ui::LayoutGroup>();
        auto layout = std::make_shared<ui::VerticalLayout>();
        // Gap and line together make one tab height: for tabs of 120 a line is 6 thick and the gap
        // 114, so lines repeat every 120.
        layout->setGap(tabHeight() - t);
        layout->setVerticalAlign(ui::VerticalAlign::Middle);
        group->setLayout(layout);
        group->setTouchable(false);
        delimiters_ = &addChild(std::move(group));
    } else {
        delimiters_->removeChildren();
    }
    // One line more than there are tabs, to edge both ends: three tabs get four lines, an empty
    // collection one.
    const std::size_t lines = (dataProvider() ? dataProvider()->length() : 0) + 1;
    for (std::size_t i = 0; i < lines; ++i) {
        auto line = std::make_unique<scene::Image>(environment().assets->getTexture(DELIMITER_TEXTURE));
        line->setTouchable(false);
        line->setHeight(t);
        delimiters_->addChild(std::move(line));
    }
    // The new lines have no panel width yet; draw gives it to them.
    markStale(ui::Aspect::Layout);
}

void SidePanelText::draw() {
    BaseSidePanel::draw();
    if (ui::TabBar* bar = tabBar()) {
        bar->setWidth(actualWidth());
        const std::size_t count = dataProvider() ? dataProvider()->length() : 0;
        // Three tabs of 120 in a panel 600 high start at y = 120; a column taller than the panel
        // starts above it, at a negative y.
        bar->setPosition(0, (actualHeight() - double(count) * tabHeight()) / 2);
    }
    if (delimiters_) {
        const double t = tabHeight() / 20;
        delimiters_->setSize(actualWidth(), actualHeight());
        delimiters_->setPosition(0, -t / 2);
        for (std::size_t i = 0; i < delimiters_->numChildren(); ++i) {
            delimiters_->childAt(i)->setWidth(actualWidth());
        }
    }
}

}  // namespace qx::theme
