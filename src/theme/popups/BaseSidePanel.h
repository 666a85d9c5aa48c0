#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/controls/TabBar.h"
#include "platform/ui/lists/ListCollection.h"
#include "theme/popups/PopupEnvironment.h"
#include "theme/popups/TabItem.h"
#include "theme/popups/ViewEvents.h"

namespace qx::theme {

// A column of tabs at the popup frame's right edge. A user's choice is announced as a
// bubbling event named by the chosen item's type, with the item; selections made by
// code (selectedIndex, setTabSelectedIndexByType) wait for the next validation and are
// not announced, though handlers added with addTabBarChangeHandler hear them. From the
// panel's first validation on, those handlers hear a change before the panel announces it.
class BaseSidePanel : public AnnouncingGroup {
public:
    using ChangeHandler = std::function<void()>;
    using HandlerId = std::uint64_t;

    ~BaseSidePanel() override;

    // The collection must be made by TabButtonsCollectionDataDescriptor::collection
    // (std::invalid_argument otherwise).
    void setDataProvider(std::shared_ptr<ui::ListCollection> collection);
    const std::shared_ptr<ui::ListCollection>& dataProvider() const { return data_; }
    void setListCollection(std::shared_ptr<ui::ListCollection> collection);

    // std::invalid_argument "Type not found: <type>" for a type no item has.
    void setTabSelectedIndexByType(const std::string& type);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    // The item at the panel's selectedIndex (not at the tab bar's own), or nullptr.
    const TabItem* tabBarSelectedItem() const;
    const TabItem* getItemByType(const std::string& type) const;
    const TabItem* getItemByIndex(int index) const;
    double tabHeight() const { return tabHeight_; }

    HandlerId addTabBarChangeHandler(ChangeHandler handler);
    void removeTabBarChangeHandler(HandlerId id);
    // The operations below need the tab bar, that is, a collection installed before
    // (std::logic_error otherwise).
    void removeSidePanelTabBarItems();
    void addSidePanelTabBarItem(const TabItem& item);
    void removeSidePanelTabBarItem(const std::string& type);
    bool isTabBarItemExists(const std::string& type) const;
    int tabBarSelectedIndex() const;
    // A different index selects at once and is announced like a tap.
    void setTabBarSelectedIndex(int index);
    double tabBarGap() const;

    ui::TabBar* tabBar() const { return tabBar_; }

protected:
    BaseSidePanel(const PopupEnvironment& environment, double tabHeight);
    // Makes the tab bar, once; it is added to the panel by placeTabBar.
    virtual std::unique_ptr<ui::TabBar> createTabBar() = 0;
    virtual void placeTabBar(std::unique_ptr<ui::TabBar> bar) { tabBar_ = &addChild(std::move(bar)); }
    // After a collection was installed in the tab bar.
    virtual void collectionInstalled() {}
    // After an item was added or removed.
    virtual void itemsChanged() {}
    void draw() override;

    const PopupEnvironment& environment() const { return environment_; }
    ui::TabBar& requireTabBar() const;
    // A toggle button tabHeight high, for the tab bars.
    std::unique_ptr<ui::ToggleButton> makeTab() const;

private:
    void ensureTabBar();
    void listen();
    void announceChoice();
    int indexOfType(const std::string& type) const;

    PopupEnvironment environment_;
    double tabHeight_;
    std::shared_ptr<ui::ListCollection> data_;
    ui::TabBar* tabBar_ = nullptr;
    int selectedIndex_ = 0;
    bool applied_ = false;
    sigc::connection own_;
    HandlerId nextHandler_ = 1;
    std::map<HandlerId, sigc::connection> handlers_;
};

}  // namespace qx::theme
