#pragma once

#include <functional>
#include <memory>

#include "platform/ui/controls/Button.h"
#include "platform/ui/lists/List.h"

namespace qx::ui {

// A button that shows the selected item and opens a list of the items in a drop-down
// on the toolkit's pop-up layer: above the button when the primary direction is Top
// and there is room, else below (and the reverse for Bottom). A pick closes it; so
// does leaving the stage.
class PickerList : public Control {
public:
    PickerList();
    ~PickerList() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    ListItem selectedItem() const;
    void setLabelFunction(std::function<std::string(const ListItem&)> fn);
    void setPrompt(std::string prompt);
    sigc::signal<void()>& changed() { return changed_; }

    // Stylable.
    void setButtonFactory(std::function<std::unique_ptr<Button>()> f);
    void setListFactory(std::function<std::unique_ptr<List>()> f);
    void setCustomItemRendererStyleName(std::string name);
    void setDropDownPrimaryDirection(RelativePosition d);
    RelativePosition dropDownPrimaryDirection() const { return direction_; }
    void setDropDownGap(double gap);

    void openList();
    void closeList();
    bool isOpen() const { return open_; }
    // Where the drop-down opened last.
    RelativePosition openedDirection() const { return openedDirection_; }
    Button* button() const { return button_; }
    List* list() const { return list_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void makeButton();
    void makeList();
    std::string labelFor(const ListItem& item) const;
    std::shared_ptr<ListCollection> data_;
    int selectedIndex_ = -1;
    std::function<std::string(const ListItem&)> labelFunction_;
    std::string prompt_;
    std::function<std::unique_ptr<Button>()> buttonFactory_;
    std::function<std::unique_ptr<List>()> listFactory_;
    std::string rendererStyleName_;
    RelativePosition direction_ = RelativePosition::Bottom, openedDirection_ = RelativePosition::Bottom;
    double gap_ = 0;
    bool open_ = false;
    Button* button_ = nullptr;
    List* list_ = nullptr;
    std::unique_ptr<List> closedList_;
    sigc::signal<void()> changed_;
    std::vector<sigc::connection> connections_;
};

}  // namespace qx::ui
