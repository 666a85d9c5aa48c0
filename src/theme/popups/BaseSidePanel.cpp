/*
 * Keeps a tab bar, its collection and the wanted selection together for a popup's side panel.
 * setListCollection creates the bar on first use, installs the collection and starts listening; a
 * later change of selection is announced on the panel as a TabItemEvent. setSelectedIndex only
 * records an index, which draw passes on to the bar, while setTabBarSelectedIndex acts on the bar
 * at once. Methods that go through requireTabBar throw until a bar exists.
 */
#include "theme/popups/BaseSidePanel.h"

#include <stdexcept>

#include "platform/ui/layout/Layout.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"

namespace qx::theme {

BaseSidePanel::BaseSidePanel(const PopupEnvironment& environment, double tabHeight)
    : environment_(environment), tabHeight_(tabHeight) {
    setLayout(std::make_shared<ui::AnchorLayout>());
}

BaseSidePanel::~BaseSidePanel() {
    // The callback behind own_ captures this, so it is cut before the members go; the added
    // handlers are cut with it.
    own_.disconnect();
    for (auto& [id, connection] : handlers_) {
        connection.disconnect();
    }
}

void BaseSidePanel::setDataProvider(std::shared_ptr<ui::ListCollection> collection) {
    if (collection == data_) {
        return;
    }
    // indexOfType searches with an item that has only its type filled in, which needs a descriptor
    // that compares types. A rejected collection leaves data_ unchanged; null is accepted.
    if (collection && !dynamic_cast<TabButtonsCollectionDataDescriptor*>(&collection->descriptor())) {
        throw std::invalid_argument("A side panel's collection finds its items by type");
    }
    data_ = std::move(collection);
    markStale(ui::Aspect::Data);
}

void BaseSidePanel::setListCollection(std::shared_ptr<ui::ListCollection> collection) {
    setDataProvider(collection);
    ensureTabBar();
    const auto& shown = tabBar_->dataProvider();
    // Reinstalling the collection already shown must not empty it, hence the comparison. A
    // different one is cleared for whoever else still holds it.
    if (shown && shown != collection) {
        shown->removeAll();
    }
    // The bar selects the first item by itself; that first selection is not announced.
    own_.disconnect();
    tabBar_->setDataProvider(collection);
    listen();
    collectionInstalled();
}

void BaseSidePanel::ensureTabBar() {
    if (!tabBar_) {
        // placeTabBar has to leave tabBar_ set, because setListCollection dereferences it right
        // afterwards.
        placeTabBar(createTabBar());
    }
}

ui::TabBar& BaseSidePanel::requireTabBar() const {
    if (!tabBar_) {
        throw std::logic_error("The side panel has no tab bar: install a collection first");
    }
    return *tabBar_;
}

std::unique_ptr<ui::ToggleButton> BaseSidePanel::makeTab() const {
    auto tab = std::make_unique<ui::ToggleButton>();
    tab->setHeight(tabHeight_);
    return tab;
}

void BaseSidePanel::listen() {
    own_ = tabBar_->changed().connect([this] { announceChoice(); });
}

void BaseSidePanel::announceChoice() {
    const ui::ListItem selected = tabBar_->selectedItem();
    // With nothing selected, for instance in an emptied bar, there is no item and nothing is
    // announced.
    if (const TabItem* item = selected.get<TabItem>()) {
        // A copy: the listeners may change the collection.
        const TabItem chosen = *item;
        TabItemEvent event(chosen.type, chosen);
        announce(*this, event);
    }
}

// Gives -1 without a collection; callers treat any negative index as not found.
int BaseSidePanel::indexOfType(const std::string& type) const {
    if (!data_) {
        return -1;
    }
    TabItem probe;
    probe.type = type;
    return data_->indexOf(ui::ListItem(&probe));
}

void BaseSidePanel::setTabSelectedIndexByType(const std::string& type) {
    const int index = indexOfType(type);
    if (index < 0) {
        throw std::invalid_argument("Type not found: " + type);
    }
    setSelectedIndex(index);
}

void BaseSidePanel::setSelectedIndex(int index) {
    // The range is not checked here. An unchanged index marks nothing stale, so it causes no new
    // pass over the bar.
    if (index != selectedIndex_) {
        selectedIndex_ = index;
        markStale(ui::Aspect::Selected);
    }
}

const TabItem* BaseSidePanel::tabBarSelectedItem() const {
    if (!data_ || selectedIndex_ < 0 || std::size_t(selectedIndex_) >= data_->length()) {
        return nullptr;
    }
    return data_->itemAt(std::size_t(selectedIndex_)).get<TabItem>();
}

const TabItem* BaseSidePanel::getItemByType(const std::string& type) const {
    const int index = indexOfType(type);
    return index < 0 ? nullptr : data_->itemAt(std::size_t(index)).get<TabItem>();
}

const TabItem* BaseSidePanel::getItemByIndex(int index) const {
    const auto* collection = tabBar_ ? tabBar_->dataProvider().get() : nullptr;
    if (!collection || index < 0 || std::size_t(index) >= collection->length()) {
        return nullptr;
    }
    return collection->itemAt(std::size_t(index)).get<TabItem>();
}

BaseSidePanel::HandlerId BaseSidePanel::addTabBarChangeHandler(ChangeHandler handler) {
    // Ids count upward and are not reused, so an old id cannot remove a newer handler; removing an
    // unknown id does nothing.
    const HandlerId id = nextHandler_++;
    handlers_[id] = requireTabBar().changed().connect(std::move(handler));
    return id;
}

void BaseSidePanel::removeTabBarChangeHandler(HandlerId id) {
    if (auto it = handlers_.find(id); it != handlers_.end()) {
        it->second.disconnect();
        handlers_.erase(it);
    }
}

void BaseSidePanel::removeSidePanelTabBarItems() {
    ui::TabBar& bar = requireTabBar();
    if (bar.dataProvider()) {
        bar.dataProvider()->removeAll();
    }
    bar.setSelectedIndex(0);
    itemsChanged();
}

void BaseSidePanel::addSidePanelTabBarItem(const TabItem& item) {
    ui::TabBar& bar = requireTabBar();
    // Types stay unique: adding an item whose type is already present changes nothing and skips
    // itemsChanged.
    if (!bar.dataProvider() || isTabBarItemExists(item.type)) {
        return;
    }
    bar.dataProvider()->addItem(item);
    itemsChanged();
}

void BaseSidePanel::removeSidePanelTabBarItem(const std::string& type) {
    // Called for its exception alone, so that a missing bar is reported instead of looking like an
    // unknown type.
    requireTabBar();
    const int index = indexOfType(type);
    if (index >= 0) {
        data_->removeItemAt(std::size_t(index));
        itemsChanged();
    }
}

bool BaseSidePanel::isTabBarItemExists(const std::string& type) const {
    requireTabBar();
    return indexOfType(type) >= 0;
}

int BaseSidePanel::tabBarSelectedIndex() const {
    return requireTabBar().selectedIndex();
}

void BaseSidePanel::setTabBarSelectedIndex(int index) {
    requireTabBar().setSelectedIndex(index);
}

double BaseSidePanel::tabBarGap() const {
    return requireTabBar().gap();
}

void BaseSidePanel::draw() {
    // applied_ forces the first pass with a bar to set the selection even if setSelectedIndex was
    // never called. The panel's own listener is cut around the change, so a selection made by code
    // is not announced as a choice; handlers from addTabBarChangeHandler stay connected.
    if (tabBar_ && (!applied_ || isStale(ui::Aspect::Selected))) {
        applied_ = true;
        own_.disconnect();
        tabBar_->setSelectedIndex(selectedIndex_);
        listen();
    }
    AnnouncingGroup::draw();
}

}  // namespace qx::theme
