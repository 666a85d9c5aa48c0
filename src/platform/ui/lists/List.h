#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"
#include "platform/ui/lists/Scroller.h"

namespace qx::ui {

class List;

// A row of a list: it is handed an item and its index, and shows it.
class IListItemRenderer {
public:
    virtual ~IListItemRenderer() = default;
    virtual Control& control() = 0;
    virtual const ListItem& data() const = 0;
    virtual void setData(const ListItem& item) = 0;
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
    virtual List* owner() const = 0;
    virtual void setOwner(List* owner) = 0;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
    // The id of the factory that made it ("" for the default factory).
    virtual const std::string& factoryId() const = 0;
    virtual void setFactoryId(std::string id) = 0;
};

using ItemRendererFactory = std::function<std::unique_ptr<IListItemRenderer>()>;

// A scrolled list of rows, one per item of its collection. Rows are made only for the
// items in view (with a virtual layout, the default vertical one) and recycled: a row
// whose item scrolls away is taken off the stage and kept for the next item that
// comes into view from the same factory.
class List : public Scroller {
public:
    List();
    ~List() override;
    static const StyleSlot& classStyleSlot();
    const StyleSlot& styleSlot() const override { return classStyleSlot(); }

    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    // Stops any scrolling and shows the collection (nullptr empties the list).
    void setDataProvider(std::shared_ptr<ListCollection> data);

    void setLayout(std::shared_ptr<ILayout> layout);
    const std::shared_ptr<ILayout>& layout() const { return layout_; }

    // Stylable factories; with an id function, each item's id picks its factory.
    void setItemRendererFactory(ItemRendererFactory factory);
    void setItemRendererFactoryWithID(std::string id, ItemRendererFactory factory);
    void setFactoryIDFunction(std::function<std::string(const ListItem&, std::size_t)> fn);
    // The style name every row gets besides its own.
    void setCustomItemRendererStyleName(std::string name);
    // Called on every new row, after the list set it up.
    void setItemRendererAdded(std::function<void(IListItemRenderer&)> fn) { rendererAdded_ = std::move(fn); }
    void setItemRendererRemoved(std::function<void(IListItemRenderer&)> fn) {
        rendererRemoved_ = std::move(fn);
    }

    bool isSelectable() const { return selectable_; }
    void setIsSelectable(bool s);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    ListItem selectedItem() const;
    sigc::signal<void()>& changed() { return changed_; }
    // A row was tapped (selectable or not).
    sigc::signal<void(std::size_t)>& itemTriggered() { return itemTriggered_; }

    // Scrolls so that the item stands at the start of the view (clamped to the range).
    void scrollToDisplayIndex(std::size_t index, double durationSeconds = 0);
    void scrollToBegin(double durationSeconds = 0) { scrollToPosition(0, 0, durationSeconds); }
    void scrollToEnd(double durationSeconds = 0);

    // The rows on the stage now, and the recycled ones kept off it.
    std::size_t activeRendererCount() const;
    std::size_t recycledRendererCount() const;
    std::size_t createdRendererCount() const { return created_; }
    IListItemRenderer* rendererForIndex(std::size_t index) const;

    // A row reports a tap on it.
    void itemRendererTriggered(std::size_t index);

protected:
    void initialize() override;
    void draw() override;
    void refreshViewPortSize(double visibleWidth, double visibleHeight) override;

private:
    friend class ListDataViewPort;
    std::shared_ptr<ListCollection> data_;
    std::vector<sigc::connection> dataConnections_;
    std::shared_ptr<ILayout> layout_;
    class ListDataViewPort* rows_ = nullptr;
    ItemRendererFactory factory_;
    std::map<std::string, ItemRendererFactory> factoriesById_;
    std::function<std::string(const ListItem&, std::size_t)> idFunction_;
    std::string rendererStyleName_;
    std::function<void(IListItemRenderer&)> rendererAdded_, rendererRemoved_;
    bool selectable_ = true;
    int selectedIndex_ = -1;
    std::size_t created_ = 0;
    sigc::signal<void()> changed_;
    sigc::signal<void(std::size_t)> itemTriggered_;
};

}  // namespace qx::ui
