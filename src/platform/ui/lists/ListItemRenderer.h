/*
 * Gives two kinds of list row, a button and a layout group, the same row state through one
 * template that sits on top of either control class. The list writes item, index, owner and
 * factory id through the IListItemRenderer setters, and the rows read them back when they draw or
 * are tapped. Of these setters only setData() marks the row stale.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/lists/List.h"

namespace qx::ui {

// The common part of a row: data, index, owner, selection.
template <class Base>
class ListItemRendererBase : public Base, public IListItemRenderer {
public:
    Control& control() override { return *this; }
    const ListItem& data() const override { return data_; }
    void setData(const ListItem& item) override {
        data_ = item;
        // There is no comparison with the old item, so setting equal data still refreshes the row.
        // The this-> is required because markStale() comes from a base that depends on the
        // template parameter.
        this->markStale(Aspect::Data);
    }
    int index() const override { return index_; }
    void setIndex(int index) override { index_ = index; }
    List* owner() const override { return owner_; }
    void setOwner(List* owner) override { owner_ = owner; }
    const std::string& factoryId() const override { return factoryId_; }
    void setFactoryId(std::string id) override { factoryId_ = std::move(id); }

private:
    ListItem data_;
    // Negative means no row. The tap code tests for it before the cast to std::size_t, which would
    // turn -1 into a huge index.
    int index_ = -1;
    // Not owned; while it is null a tap is reported to nobody.
    List* owner_ = nullptr;
    std::string factoryId_;
};

// A row drawn as a toggle button: the label from labelFunction, the icon from iconFunction.
class DefaultListItemRenderer : public ListItemRendererBase<ToggleButton> {
public:
    DefaultListItemRenderer();
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    bool isSelected() const override { return ToggleButton::isSelected(); }
    void setSelected(bool s) override { ToggleButton::setSelected(s); }
    void setData(const ListItem& item) override;
    // Stylable.
    void setLabelFunction(std::function<std::string(const ListItem&)> fn);
    void setIconFunction(std::function<std::unique_ptr<scene::Node>(const ListItem&)> fn);

protected:
    void trigger() override;

private:
    std::function<std::string(const ListItem&)> labelFunction_;
    std::function<std::unique_ptr<scene::Node>(const ListItem&)> iconFunction_;
};

// A row laid out as a group; subclasses show their item in commitData().
class LayoutGroupListItemRenderer : public ListItemRendererBase<LayoutGroup> {
public:
    LayoutGroupListItemRenderer();
    ~LayoutGroupListItemRenderer() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    bool isSelected() const override { return selected_; }
    void setSelected(bool s) override;

protected:
    void draw() override;
    virtual void commitData() {}

private:
    bool selected_ = false;
    // -1 while no touch is followed; further fingers are ignored until the first one is released.
    int touchId_ = -1;
};

}  // namespace qx::ui
