#include "platform/ui/controls/TabBar.h"

#include <algorithm>

namespace qx::ui {

TabBar::TabBar() {
    groupConnection_ = group_.changed().connect([this] {
        if (!silent_) {
            changed_.emit();
        }
    });
}

TabBar::~TabBar() {
    groupConnection_.disconnect();
    for (auto& c : dataConnections_) {
        c.disconnect();
    }
    group_.removeAllItems();
}

const StyleSlot& TabBar::classStyleSlot() {
    static const StyleSlot slot{"TabBar"};
    return slot;
}

void TabBar::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data == data_) {
        return;
    }
    for (auto& c : dataConnections_) {
        c.disconnect();
    }
    dataConnections_.clear();
    data_ = std::move(data);
    if (data_) {
        dataConnections_.push_back(data_->changed().connect([this] { markStale(Aspect::Data); }));
    }
    pendingIndex_ = data_ && data_->length() > 0 ? 0 : -1;
    silent_ = true;  // the first selection of a new collection is not announced
    markStale(Aspect::Data);
}

int TabBar::selectedIndex() const {
    if (pendingIndex_ >= 0 || tabs_.empty()) {
        return pendingIndex_;
    }
    return group_.selectedIndex();
}

void TabBar::setSelectedIndex(int index) {
    if (tabs_.empty() || pendingIndex_ >= 0) {
        if (index != pendingIndex_) {
            pendingIndex_ = index;
            silent_ = false;
            changed_.emit();
        }
        return;
    }
    group_.setSelectedIndex(index);
}

ListItem TabBar::selectedItem() const {
    const int i = selectedIndex();
    return data_ && i >= 0 && std::size_t(i) < data_->length() ? data_->itemAt(std::size_t(i)) : ListItem{};
}

void TabBar::setTabFactory(TabFactory factory) {
    if (!styleRestricted("tabFactory")) {
        tabFactory_ = std::move(factory);
        markStale(Aspect::Data);
    }
}

void TabBar::setFirstTabFactory(TabFactory factory) {
    if (!styleRestricted("firstTabFactory")) {
        firstTabFactory_ = std::move(factory);
        markStale(Aspect::Data);
    }
}

void TabBar::setLastTabFactory(TabFactory factory) {
    if (!styleRestricted("lastTabFactory")) {
        lastTabFactory_ = std::move(factory);
        markStale(Aspect::Data);
    }
}

void TabBar::setTabInitializer(TabInitializer initializer) {
    if (!styleRestricted("tabInitializer")) {
        initializer_ = std::move(initializer);
        markStale(Aspect::Data);
    }
}

void TabBar::setCustomTabStyleName(std::string name) {
    if (!styleRestricted("customTabStyleName") && name != customTabStyleName_) {
        customTabStyleName_ = std::move(name);
        markStale(Aspect::Data);
    }
}

void TabBar::setLabelFunction(std::function<std::string(const ListItem&)> fn) {
    labelFunction_ = std::move(fn);
    markStale(Aspect::Data);
}

void TabBar::setDirection(Direction d) {
    if (!styleRestricted("direction") && d != direction_) {
        direction_ = d;
        markStale(Aspect::Layout);
    }
}

void TabBar::setGap(double gap) {
    if (!styleRestricted("gap") && gap != gap_) {
        gap_ = gap;
        markStale(Aspect::Layout);
    }
}

void TabBar::setDistributeTabSizes(bool distribute) {
    if (!styleRestricted("distributeTabSizes") && distribute != distribute_) {
        distribute_ = distribute;
        markStale(Aspect::Layout);
    }
}

void TabBar::setHorizontalAlign(HorizontalAlign a) {
    if (!styleRestricted("horizontalAlign") && a != hAlign_) {
        hAlign_ = a;
        markStale(Aspect::Layout);
    }
}

void TabBar::setVerticalAlign(VerticalAlign a) {
    if (!styleRestricted("verticalAlign") && a != vAlign_) {
        vAlign_ = a;
        markStale(Aspect::Layout);
    }
}

std::unique_ptr<ToggleButton> TabBar::makeTab(std::size_t index, std::size_t count) {
    TabFactory* factory = &tabFactory_;
    if (index == 0 && firstTabFactory_) {
        factory = &firstTabFactory_;
    } else if (index + 1 == count && count > 1 && lastTabFactory_) {
        factory = &lastTabFactory_;
    }
    std::unique_ptr<ToggleButton> tab = *factory ? (*factory)() : std::make_unique<ToggleButton>();
    tab->addStyleName(customTabStyleName_.empty() ? kDefaultTabStyleName : customTabStyleName_);
    return tab;
}

void TabBar::rebuildTabs() {
    const int keep = selectedIndex();
    silent_ = silent_ || tabs_.empty();
    group_.removeAllItems();
    for (ToggleButton* tab : tabs_) {
        removeChild(*tab);
    }
    tabs_.clear();
    const std::size_t count = data_ ? data_->length() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        auto tab = makeTab(i, count);
        ToggleButton& ref = addChild(std::move(tab));
        const ListItem item = data_->itemAt(i);
        if (labelFunction_) {
            ref.setLabel(labelFunction_(item));
        }
        if (initializer_) {
            initializer_(ref, item);
        }
        tabs_.push_back(&ref);
        group_.addItem(ref);
    }
    if (count > 0) {
        group_.setSelectedIndex(std::clamp(keep, 0, static_cast<int>(count) - 1));
    }
    pendingIndex_ = -1;
    silent_ = false;
}

void TabBar::layoutTabs() {
    const bool horizontal = direction_ == Direction::Horizontal;
    const std::size_t n = tabs_.size();
    const double gaps = n > 1 ? gap_ * double(n - 1) : 0;
    const double explicitLength = horizontal ? explicitWidth() : explicitHeight();
    const double explicitCross = horizontal ? explicitHeight() : explicitWidth();
    const bool share = distribute_ && isSet(explicitLength) && n > 0;
    const double each = share ? std::max(0.0, (explicitLength - gaps) / double(n)) : NAN;
    double length = 0, cross = 0;
    for (ToggleButton* tab : tabs_) {
        if (share) {
            horizontal ? tab->setWidth(each) : tab->setHeight(each);
        }
        tab->validate();
        length += horizontal ? tab->actualWidth() : tab->actualHeight();
        cross = std::max(cross, horizontal ? tab->actualHeight() : tab->actualWidth());
    }
    length += gaps;
    const double crossSize = isSet(explicitCross) ? explicitCross : cross;
    const bool justify = horizontal ? vAlign_ == VerticalAlign::Justify : hAlign_ == HorizontalAlign::Justify;
    double pos = 0;
    for (ToggleButton* tab : tabs_) {
        if (justify) {
            horizontal ? tab->setHeight(crossSize) : tab->setWidth(crossSize);
            tab->validate();
        }
        const double tabCross = horizontal ? tab->actualHeight() : tab->actualWidth();
        const double c = (crossSize - tabCross) / 2;
        horizontal ? tab->setPosition(pos, c) : tab->setPosition(c, pos);
        pos += (horizontal ? tab->actualWidth() : tab->actualHeight()) + gap_;
    }
    if (horizontal) {
        saveMeasurements(length, crossSize);
    } else {
        saveMeasurements(crossSize, length);
    }
}

void TabBar::draw() {
    if (isStale(Aspect::Data)) {
        rebuildTabs();
    }
    layoutTabs();
}

}  // namespace qx::ui
