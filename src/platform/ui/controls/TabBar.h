#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "platform/ui/layout/Align.h"
#include "platform/ui/lists/ListCollection.h"

namespace qx::ui {

// A row (or column) of toggle buttons, one per item of its collection, exactly one
// selected. Tabs are made by the factories (the first and last ones may have their
// own), get the tab style name (kDefaultTabStyleName unless a custom one is set) and
// are then set from their item by the initialiser (the label from labelFunction by
// default). Setting a collection selects its first tab silently (no change notice);
// every later change of the selection sends changed().
class TabBar : public Control {
public:
    // The style name every tab gets when the bar sets no custom one.
    static constexpr const char* kDefaultTabStyleName = "ui-tab-bar-tab";
    using TabFactory = std::function<std::unique_ptr<ToggleButton>()>;
    using TabInitializer = std::function<void(ToggleButton& tab, const ListItem& item)>;

    TabBar();
    ~TabBar() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);

    int selectedIndex() const;
    void setSelectedIndex(int index);
    ListItem selectedItem() const;
    sigc::signal<void()>& changed() { return changed_; }

    // Stylable.
    void setTabFactory(TabFactory factory);
    void setFirstTabFactory(TabFactory factory);
    void setLastTabFactory(TabFactory factory);
    void setTabInitializer(TabInitializer initializer);
    void setCustomTabStyleName(std::string name);
    const std::string& customTabStyleName() const { return customTabStyleName_; }
    void setLabelFunction(std::function<std::string(const ListItem&)> fn);
    void setDirection(Direction d);
    Direction direction() const { return direction_; }
    void setGap(double gap);
    double gap() const { return gap_; }
    void setDistributeTabSizes(bool distribute);
    void setHorizontalAlign(HorizontalAlign a);
    void setVerticalAlign(VerticalAlign a);

    std::size_t numTabs() const { return tabs_.size(); }
    ToggleButton* tabAt(std::size_t index) const { return index < tabs_.size() ? tabs_[index] : nullptr; }
    ToggleGroup& toggleGroup() { return group_; }

protected:
    void draw() override;

private:
    void rebuildTabs();
    void layoutTabs();
    std::unique_ptr<ToggleButton> makeTab(std::size_t index, std::size_t count);
    std::shared_ptr<ListCollection> data_;
    std::vector<sigc::connection> dataConnections_;
    std::vector<ToggleButton*> tabs_;
    ToggleGroup group_;
    TabFactory tabFactory_, firstTabFactory_, lastTabFactory_;
    TabInitializer initializer_;
    std::function<std::string(const ListItem&)> labelFunction_;
    std::string customTabStyleName_;
    Direction direction_ = Direction::Horizontal;
    double gap_ = 0;
    bool distribute_ = true;
    HorizontalAlign hAlign_ = HorizontalAlign::Justify;
    VerticalAlign vAlign_ = VerticalAlign::Justify;
    bool silent_ = false;
    int pendingIndex_ = -1;
    sigc::signal<void()> changed_;
    sigc::connection groupConnection_;
};

}  // namespace qx::ui
