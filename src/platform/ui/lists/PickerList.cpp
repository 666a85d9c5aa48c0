/*
 * Shows the selected item on a button and moves one list between this control and the toolkit's
 * pop-up layer. While closed, closedList_ owns the list; while open, the pop-up layer owns it and
 * list_ only points to it, so at most one of the two is set. The list is built at the first
 * opening and reused until its factory or row style changes. A pick closes the list first and then
 * goes through setSelectedIndex(), which announces it.
 */
#include "platform/ui/lists/PickerList.h"

#include <algorithm>

#include "platform/scene/Stage.h"
#include "platform/scene/Touch.h"
#include "platform/ui/Toolkit.h"

namespace qx::ui {

PickerList::PickerList() {
    removedFromStage().connect([this] { closeList(); });
}

PickerList::~PickerList() {
    for (auto& c : connections_) {
        c.disconnect();
    }
    // Takes the list back from the pop-up layer, which would otherwise keep it after its picker is
    // gone.
    closeList();
}

const StyleSlot& PickerList::classStyleSlot() {
    static const StyleSlot slot{"PickerList"};
    return slot;
}

void PickerList::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data == data_) {
        return;
    }
    data_ = std::move(data);
    // New data selects its first item, or nothing when it is empty, without sending changed().
    selectedIndex_ = data_ && data_->length() > 0 ? 0 : -1;
    if (list_) {
        list_->setDataProvider(data_);
    } else if (closedList_) {
        closedList_->setDataProvider(data_);
    }
    markStale(Aspect::Data);
}

void PickerList::setSelectedIndex(int index) {
    const int count = data_ ? static_cast<int>(data_->length()) : 0;
    // Out of range means no selection: with 3 items, index 3 becomes -1.
    if (index < -1 || index >= count) {
        index = -1;
    }
    if (index == selectedIndex_) {
        return;
    }
    selectedIndex_ = index;
    markStale(Aspect::Selected);
    changed_.emit();
}

ListItem PickerList::selectedItem() const {
    return selectedIndex_ >= 0 && data_ ? data_->itemAt(std::size_t(selectedIndex_)) : ListItem{};
}

void PickerList::setLabelFunction(std::function<std::string(const ListItem&)> fn) {
    labelFunction_ = std::move(fn);
    markStale(Aspect::Data);
}

void PickerList::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    markStale(Aspect::Data);
}

void PickerList::setButtonFactory(std::function<std::unique_ptr<Button>()> f) {
    if (!styleRestricted("buttonFactory")) {
        buttonFactory_ = std::move(f);
        if (isInitialized()) {
            makeButton();
        }
    }
}

void PickerList::setListFactory(std::function<std::unique_ptr<List>()> f) {
    if (!styleRestricted("listFactory")) {
        listFactory_ = std::move(f);
        // Closing first brings an open list back into closedList_, so the reset drops it in either
        // state and the next opening builds a new one.
        closeList();
        closedList_.reset();
    }
}

void PickerList::setCustomItemRendererStyleName(std::string name) {
    if (!styleRestricted("customItemRendererStyleName")) {
        rendererStyleName_ = std::move(name);
        closeList();
        closedList_.reset();
    }
}

void PickerList::setDropDownPrimaryDirection(RelativePosition d) {
    if (!styleRestricted("dropDownPrimaryDirection")) {
        direction_ = d;
    }
}

void PickerList::setDropDownGap(double gap) {
    if (!styleRestricted("dropDownGap")) {
        gap_ = gap;
    }
}

std::string PickerList::labelFor(const ListItem& item) const {
    if (item.empty()) {
        return prompt_;
    }
    if (labelFunction_) {
        return labelFunction_(item);
    }
    if (const auto* s = item.get<std::string>()) {
        return *s;
    }
    return {};
}

void PickerList::initialize() {
    makeButton();
}

void PickerList::makeButton() {
    if (button_) {
        removeChild(*button_);
        button_ = nullptr;
    }
    button_ = &addChild(buttonFactory_ ? buttonFactory_() : std::make_unique<Button>());
    button_->triggered().connect([this] { open_ ? closeList() : openList(); });
    markStale(Aspect::Layout);
}

void PickerList::makeList() {
    closedList_ = listFactory_ ? listFactory_() : std::make_unique<List>();
    if (!rendererStyleName_.empty()) {
        closedList_->setCustomItemRendererStyleName(rendererStyleName_);
    }
    closedList_->setDataProvider(data_);
}

void PickerList::openList() {
    Toolkit* tk = toolkit();
    if (open_ || !tk || !onStage()) {
        return;
    }
    if (!closedList_) {
        makeList();
    }
    // Brings the picker's own size up to date, since the list takes its width and position from
    // it.
    validate();
    // Done before changed() is connected below, so this selection is not taken for a pick.
    closedList_->setSelectedIndex(selectedIndex_);
    closedList_->setWidth(actualWidth());
    closedList_->setToolkit(tk);
    closedList_->validate();
    scene::Container& layer = tk->popupLayer();
    const scene::Rect box = bounds(&layer);
    // Room is measured in stage coordinates, while the list is placed in those of the pop-up
    // layer.
    const scene::Rect stageBox = bounds(&tk->stage());
    const double stageH = tk->stage().stageHeight();
    const double above = stageBox.top() - gap_, below = stageH - stageBox.bottom() - gap_;
    const double wanted = closedList_->actualHeight();
    // The preferred side wins if the list fits there, else the roomier side; a tie goes below.
    // With Bottom, a stage height of 600, a button from 400 to 440 and no gap, a list 300 high
    // does not fit the 160 below and opens upwards at 100.
    bool up = direction_ == RelativePosition::Top ? (wanted <= above || above > below)
                                                  : !(wanted <= below || below >= above);
    const double room = up ? above : below;
    if (wanted > room) {
        closedList_->setHeight(std::max(0.0, room));
        closedList_->validate();
    }
    const double h = closedList_->actualHeight();
    closedList_->setPosition(box.x, up ? box.top() - gap_ - h : box.bottom() + gap_);
    openedDirection_ = up ? RelativePosition::Top : RelativePosition::Bottom;
    List& list = static_cast<List&>(tk->addPopup(std::move(closedList_)));
    list_ = &list;
    open_ = true;
    connections_.push_back(list.changed().connect([this] {
        // Read before closeList(), which clears list_. Handlers of changed() therefore find the
        // picker closed already.
        const int picked = list_->selectedIndex();
        closeList();
        setSelectedIndex(picked);
    }));
    connections_.push_back(tk->stage().touched().connect([this](scene::TouchEvent& e) {
        if (e.touch().phase != scene::TouchPhase::Began || !list_) {
            return;
        }
        for (const scene::Node* n = e.target(); n; n = n->parent()) {
            // A touch on the picker itself is left to its button; closing here would make the
            // button's trigger open the list again.
            if (n == list_ || n == this) {
                return;
            }
        }
        closeList();
    }));
}

void PickerList::closeList() {
    if (!open_) {
        return;
    }
    // Cleared first, so that a nested call returns at once.
    open_ = false;
    for (auto& c : connections_) {
        c.disconnect();
    }
    connections_.clear();
    Toolkit* tk = list_ ? list_->toolkit() : nullptr;
    List* list = list_;
    list_ = nullptr;
    if (tk && list) {
        auto node = tk->removePopup(*list);
        // The node went in as a List in openList(), which makes the downcast valid.
        closedList_.reset(static_cast<List*>(node.release()));
    }
}

void PickerList::draw() {
    button_->setLabel(labelFor(selectedItem()));
    // NAN leaves a side unset, so the button is first measured at its natural size, and then
    // stretched to the size settled for the picker.
    button_->setWidth(needsWidth() ? NAN : explicitWidth());
    button_->setHeight(needsHeight() ? NAN : explicitHeight());
    button_->validate();
    saveMeasurements(button_->actualWidth(), button_->actualHeight());
    button_->setSize(actualWidth(), actualHeight());
    button_->validate();
}

}  // namespace qx::ui
