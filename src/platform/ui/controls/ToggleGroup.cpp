#include "platform/ui/controls/ToggleGroup.h"

#include <algorithm>

namespace qx::ui {

ToggleGroup::~ToggleGroup() {
    removeAllItems();
}

void ToggleGroup::addItem(IToggle& item) {
    if (itemIndex(item) >= 0) {
        return;
    }
    Entry e{&item, item.changed().connect([this, p = &item] { itemChanged(p); })};
    items_.push_back(std::move(e));
    if (auto* tb = dynamic_cast<ToggleButton*>(&item)) {
        tb->group_ = this;
    }
    if (item.isSelected() && selectedIndex_ < 0) {
        selectedIndex_ = static_cast<int>(items_.size()) - 1;
        changed_.emit();
    } else if (item.isSelected()) {
        updating_ = true;
        item.setSelected(false);
        updating_ = false;
    } else if (required_ && selectedIndex_ < 0) {
        setSelectedIndex(0);
    }
}

void ToggleGroup::removeItem(IToggle& item) {
    const int index = itemIndex(item);
    if (index < 0) {
        return;
    }
    items_[static_cast<std::size_t>(index)].connection.disconnect();
    items_.erase(items_.begin() + index);
    if (auto* tb = dynamic_cast<ToggleButton*>(&item)) {
        tb->group_ = nullptr;
    }
    if (index == selectedIndex_) {
        selectedIndex_ = -1;
        if (required_ && !items_.empty()) {
            setSelectedIndex(std::min(index, static_cast<int>(items_.size()) - 1));
        } else {
            changed_.emit();
        }
    } else if (index < selectedIndex_) {
        --selectedIndex_;
    }
}

void ToggleGroup::removeAllItems() {
    for (auto& e : items_) {
        e.connection.disconnect();
        if (auto* tb = dynamic_cast<ToggleButton*>(e.item)) {
            tb->group_ = nullptr;
        }
    }
    items_.clear();
    if (selectedIndex_ != -1) {
        selectedIndex_ = -1;
        changed_.emit();
    }
}

int ToggleGroup::itemIndex(const IToggle& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].item == &item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ToggleGroup::setSelectedIndex(int index) {
    const int count = static_cast<int>(items_.size());
    if (index < -1 || index >= count) {
        index = -1;
    }
    if (index == -1 && required_ && count > 0) {
        index = 0;
    }
    const bool changed = index != selectedIndex_;
    selectedIndex_ = index;
    updating_ = true;
    for (int i = 0; i < count; ++i) {
        items_[static_cast<std::size_t>(i)].item->setSelected(i == index);
    }
    updating_ = false;
    if (changed) {
        changed_.emit();
    }
}

void ToggleGroup::setIsSelectionRequired(bool required) {
    if (required == required_) {
        return;
    }
    required_ = required;
    if (required_ && selectedIndex_ < 0 && !items_.empty()) {
        setSelectedIndex(0);
    }
}

void ToggleGroup::itemChanged(IToggle* item) {
    if (updating_) {
        return;
    }
    const int index = itemIndex(*item);
    if (item->isSelected()) {
        setSelectedIndex(index);
    } else if (index == selectedIndex_) {
        if (required_) {
            updating_ = true;
            item->setSelected(true);
            updating_ = false;
        } else {
            selectedIndex_ = -1;
            changed_.emit();
        }
    }
}

}  // namespace qx::ui
