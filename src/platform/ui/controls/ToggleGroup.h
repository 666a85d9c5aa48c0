#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <vector>

#include "platform/ui/controls/ToggleButton.h"

namespace qx::ui {

// At most one of its toggles selected (exactly one while isSelectionRequired and it has
// any). Selecting a member deselects the others. It does not own the toggles.
class ToggleGroup {
public:
    ToggleGroup() = default;
    ~ToggleGroup();
    ToggleGroup(const ToggleGroup&) = delete;
    ToggleGroup& operator=(const ToggleGroup&) = delete;

    void addItem(IToggle& item);
    void removeItem(IToggle& item);
    void removeAllItems();
    std::size_t numItems() const { return items_.size(); }
    IToggle* itemAt(std::size_t index) const { return index < items_.size() ? items_[index].item : nullptr; }
    int itemIndex(const IToggle& item) const;

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    IToggle* selectedItem() const { return itemAt(static_cast<std::size_t>(selectedIndex_)); }
    bool isSelectionRequired() const { return required_; }
    void setIsSelectionRequired(bool required);
    // Sent when the selected index changes.
    sigc::signal<void()>& changed() { return changed_; }

private:
    struct Entry {
        IToggle* item;
        sigc::connection connection;
    };
    void itemChanged(IToggle* item);
    std::vector<Entry> items_;
    int selectedIndex_ = -1;
    bool required_ = true;
    bool updating_ = false;
    sigc::signal<void()> changed_;
};

}  // namespace qx::ui
