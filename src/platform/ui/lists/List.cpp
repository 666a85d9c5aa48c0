/*
 * Shows a collection as scrolled rows, keeping row objects only for the items the layout reports
 * in view. List holds the data, layout, factories and selection; its setters mark both itself and
 * its view port stale, and the port's draw does the work: it measures a typical row, asks for the
 * visible range, recycles rows outside it, fills the rest and runs the layout. The port reads the
 * list's private state through owner_, so the rows have to be cleared while the list's members
 * still exist.
 */
#include "platform/ui/lists/List.h"

#include <algorithm>

#include "platform/ui/lists/ListItemRenderer.h"

namespace qx::ui {

// The rows of a list: made for the items in view, recycled off the stage.
class ListDataViewPort : public ViewPort {
public:
    explicit ListDataViewPort(List& owner) : owner_(owner) {}

    // The first item may now have another size, so the typical row is measured again at the next
    // draw.
    void dataChanged() {
        typicalMeasured_ = false;
        markStale(Aspect::Data);
    }
    void layoutChanged() {
        typicalMeasured_ = false;
        markStale(Aspect::Layout);
    }
    // Rows on the stage are updated at once, without a redraw; a row that comes into view later
    // gets its state in draw.
    void selectionChanged() {
        for (auto& [index, r] : active_) {
            r->setSelected(static_cast<int>(index) == owner_.selectedIndex_);
        }
    }
    double contentWidth() const override { return contentW_; }
    double contentHeight() const override { return contentH_; }
    std::size_t activeCount() const { return active_.size(); }
    std::size_t recycledCount() const {
        std::size_t n = 0;
        for (const auto& [id, pool] : recycled_) {
            n += pool.size();
        }
        return n;
    }
    IListItemRenderer* rendererFor(std::size_t index) const {
        auto it = active_.find(index);
        return it == active_.end() ? nullptr : it->second;
    }
    // Every row goes off the stage (the list is emptied or its factories changed).
    void recycleAll(bool destroy) {
        // recycle erases the entry and returns the next one, so the loop must not advance the
        // iterator itself.
        for (auto it = active_.begin(); it != active_.end();) {
            it = recycle(it, destroy);
        }
        // Pooled rows came from the same factories as the active ones, so they must not be handed
        // out again either.
        if (destroy) {
            recycled_.clear();
        }
    }

protected:
    void draw() override;

private:
    using Active = std::map<std::size_t, IListItemRenderer*>;
    std::string idFor(const ListItem& item, std::size_t index) const {
        return owner_.idFunction_ ? owner_.idFunction_(item, index) : std::string();
    }
    IListItemRenderer& obtain(std::size_t index, const ListItem& item);
    Active::iterator recycle(Active::iterator it, bool destroy);

    List& owner_;
    // Keyed by item index. The pointers do not own the rows: an active row belongs to the port as
    // its child, a recycled one to its pool.
    Active active_;
    std::map<std::string, std::vector<std::unique_ptr<scene::Node>>> recycled_;
    bool typicalMeasured_ = false;
    double contentW_ = 0, contentH_ = 0;
};

// Gives the item at index a row, from the pool of its factory id if one is there, otherwise a new
// one. The caller must have checked that the index has no active row, since the entry in active_
// is overwritten, and must set the data itself.
IListItemRenderer& ListDataViewPort::obtain(std::size_t index, const ListItem& item) {
    const std::string id = idFor(item, index);
    auto& pool = recycled_[id];
    IListItemRenderer* r = nullptr;
    if (!pool.empty()) {
        std::unique_ptr<scene::Node> node = std::move(pool.back());
        pool.pop_back();
        r = dynamic_cast<IListItemRenderer*>(node.get());
        addChild(std::move(node));
    } else {
        ItemRendererFactory* factory = &owner_.factory_;
        // An id with no registered factory falls back to the default factory, but the row still
        // keeps that id and so returns to the pool it is looked up in.
        if (auto it = owner_.factoriesById_.find(id); !id.empty() && it != owner_.factoriesById_.end()) {
            factory = &it->second;
        }
        std::unique_ptr<IListItemRenderer> made =
            *factory ? (*factory)() : std::make_unique<DefaultListItemRenderer>();
        r = made.release();
        // The renderer is the control itself: the node owns the whole object.
        std::unique_ptr<scene::Node> node(&r->control());
        r->setOwner(&owner_);
        r->setFactoryId(id);
        if (!owner_.rendererStyleName_.empty()) {
            r->control().addStyleName(owner_.rendererStyleName_);
        }
        addChild(std::move(node));
        ++owner_.created_;
        // The row is already on the stage with its owner and style name, but has no item yet: draw
        // sets the data after obtain returns.
        if (owner_.rendererAdded_) {
            owner_.rendererAdded_(*r);
        }
    }
    active_[index] = r;
    return *r;
}

// Takes a row off the stage and returns the entry after it. A destroyed row lives until the end of
// this function, so the removal callback still gets a whole object; a kept one goes to the pool of
// the id it was made for.
ListDataViewPort::Active::iterator ListDataViewPort::recycle(Active::iterator it, bool destroy) {
    IListItemRenderer* r = it->second;
    std::unique_ptr<scene::Node> node = removeChild(r->control());
    if (destroy) {
        if (owner_.rendererRemoved_) {
            owner_.rendererRemoved_(*r);
        }
    } else {
        recycled_[r->factoryId()].push_back(std::move(node));
    }
    return active_.erase(it);
}

void ListDataViewPort::draw() {
    const auto& data = owner_.data_;
    const std::size_t count = data ? data->length() : 0;
    ILayout& layout = *owner_.layout_;
    const double visibleW = visibleWidth(), visibleH = visibleHeight();

    if (isStale(Aspect::Data)) {
        // Items may have moved: every row is handed its item again below.
        for (auto it = active_.begin(); it != active_.end();) {
            // If the collection shrinks from 10 items to 7, rows 7 to 9 go to the pool here, where
            // the measuring step can already use one.
            it = it->first < count ? std::next(it) : recycle(it, false);
        }
    }
    auto* linear = dynamic_cast<LinearLayout*>(&layout);
    if (layout.isVirtual() && linear && !typicalMeasured_ && count > 0) {
        // The first item's row gives the size every row is reckoned at.
        IListItemRenderer* first = rendererFor(0);
        // Item 0 may be scrolled out of view. A row is then obtained just to be measured, and the
        // range pass below recycles it.
        if (!first) {
            first = &obtain(0, data->itemAt(0));
        }
        first->setData(data->itemAt(0));
        first->setIndex(0);
        Control& c = first->control();
        const bool vertical = linear->direction() == Direction::Vertical;
        // The size across the scroll direction is fixed first, because a row's height may depend
        // on its width, or the reverse.
        if (vertical && !std::isnan(visibleW)) {
            c.setWidth(visibleW);
        } else if (!vertical && !std::isnan(visibleH)) {
            c.setHeight(visibleH);
        }
        c.validate();
        linear->setTypicalItemSize(c.actualWidth(), c.actualHeight());
        typicalMeasured_ = true;
    }
    // Without a virtual layout, or while the visible size is unknown, every item gets a row.
    std::pair<std::size_t, std::size_t> range{0, count};
    if (layout.isVirtual() && !std::isnan(visibleW) && !std::isnan(visibleH)) {
        range = layout.visibleIndices(count, horizontalScrollPosition(), verticalScrollPosition(), visibleW,
                                      visibleH);
    }
    // Rows leaving the view are recycled before new ones are obtained, so they can be reused in
    // the same pass: when the range moves from [0, 5) to [1, 6), row 0 can serve item 5 if their
    // ids match.
    for (auto it = active_.begin(); it != active_.end();) {
        it = it->first >= range.first && it->first < range.second ? std::next(it) : recycle(it, false);
    }
    // One slot per item keeps positions equal to item indices; items outside the range stay null.
    std::vector<scene::Node*> items(count, nullptr);
    for (std::size_t i = range.first; i < range.second; ++i) {
        const ListItem item = data->itemAt(i);
        IListItemRenderer* r = rendererFor(i);
        if (!r) {
            r = &obtain(i, item);
        }
        // ListItem compares addresses only. After item 0 of a vector is erased, the next item sits
        // at the same address, so the row would look current while its content differs; stale data
        // therefore forces a refill.
        if (r->data() != item || r->index() != static_cast<int>(i) || isStale(Aspect::Data)) {
            r->setData(item);
            r->setIndex(static_cast<int>(i));
        }
        // A recycled row may still carry the selected state of its former item.
        r->setSelected(static_cast<int>(i) == owner_.selectedIndex_);
        items[i] = &r->control();
    }
    ViewPortBounds b;
    // The scroll direction is left open as NaN so that the content can outgrow the view; a layout
    // that is not linear is treated as vertical.
    b.explicitWidth = linear && linear->direction() == Direction::Horizontal ? NAN : visibleW;
    b.explicitHeight = linear && linear->direction() == Direction::Horizontal ? visibleH : NAN;
    const LayoutResult result = layout.layout(items, b);
    contentW_ = result.contentWidth;
    contentH_ = result.contentHeight;
    saveMeasurements(std::max(contentW_, std::isnan(visibleW) ? 0 : visibleW),
                     std::max(contentH_, std::isnan(visibleH) ? 0 : visibleH));
}

List::List() {
    auto layout = std::make_shared<VerticalLayout>();
    layout->setHorizontalAlign(HorizontalAlign::Justify);
    layout->setUseVirtualLayout(true);
    layout_ = layout;
    auto rows = std::make_unique<ListDataViewPort>(*this);
    rows_ = rows.get();
    setViewPort(std::move(rows));
    setDefaultHorizontalScrollPolicy(ScrollPolicy::Off);
}

List::~List() {
    // The collection is shared and may outlive the list, while the connected handler captures
    // this.
    for (auto& c : dataConnections_) {
        c.disconnect();
    }
    if (rows_) {
        rows_->recycleAll(true);
    }
}

const StyleSlot& List::classStyleSlot() {
    static const StyleSlot slot{"List"};
    return slot;
}

void List::setDataProvider(std::shared_ptr<ListCollection> data) {
    stopScrolling();
    for (auto& c : dataConnections_) {
        c.disconnect();
    }
    dataConnections_.clear();
    data_ = std::move(data);
    if (data_) {
        // The handler runs after the data changed. With item 4 of 5 selected and one item removed,
        // 4 is no longer below the length, so the selection is cleared before the rows are
        // redrawn.
        dataConnections_.push_back(data_->changed().connect([this] {
            if (selectedIndex_ >= static_cast<int>(data_->length())) {
                setSelectedIndex(-1);
            }
            rows_->dataChanged();
            markStale(Aspect::Data);
        }));
    }
    // Set directly, so replacing the collection does not emit changed_.
    selectedIndex_ = -1;
    rows_->dataChanged();
    markStale(Aspect::Data);
}

void List::setLayout(std::shared_ptr<ILayout> layout) {
    // Null is refused because draw dereferences layout_ without a test.
    if (!layout || layout == layout_) {
        return;
    }
    layout_ = std::move(layout);
    rows_->layoutChanged();
    markStale(Aspect::Layout);
}

void List::setItemRendererFactory(ItemRendererFactory factory) {
    if (styleRestricted("itemRendererFactory")) {
        return;
    }
    factory_ = std::move(factory);
    rows_->recycleAll(true);
    rows_->dataChanged();
    markStale(Aspect::Data);
}

void List::setItemRendererFactoryWithID(std::string id, ItemRendererFactory factory) {
    factoriesById_[std::move(id)] = std::move(factory);
    rows_->recycleAll(true);
    rows_->dataChanged();
    markStale(Aspect::Data);
}

void List::setFactoryIDFunction(std::function<std::string(const ListItem&, std::size_t)> fn) {
    idFunction_ = std::move(fn);
    rows_->recycleAll(true);
    rows_->dataChanged();
    markStale(Aspect::Data);
}

void List::setCustomItemRendererStyleName(std::string name) {
    if (styleRestricted("customItemRendererStyleName") || name == rendererStyleName_) {
        return;
    }
    rendererStyleName_ = std::move(name);
    // The style name is added only when a row is made, so the existing rows have to be replaced.
    rows_->recycleAll(true);
    rows_->dataChanged();
    markStale(Aspect::Data);
}

void List::setIsSelectable(bool s) {
    selectable_ = s;
    if (!s) {
        setSelectedIndex(-1);
    }
}

void List::setSelectedIndex(int index) {
    // With 5 items, both 5 and -3 become -1. Setting the current index again emits nothing.
    if (!data_ || index < -1 || index >= static_cast<int>(data_->length())) {
        index = -1;
    }
    if (index == selectedIndex_) {
        return;
    }
    selectedIndex_ = index;
    // The rows are updated before listeners hear of the change.
    rows_->selectionChanged();
    changed_.emit();
}

ListItem List::selectedItem() const {
    return selectedIndex_ >= 0 && data_ ? data_->itemAt(static_cast<std::size_t>(selectedIndex_))
                                        : ListItem{};
}

void List::itemRendererTriggered(std::size_t index) {
    itemTriggered_.emit(index);
    if (selectable_) {
        // A listener may have changed the collection just above; setSelectedIndex checks the index
        // against the current length.
        setSelectedIndex(static_cast<int>(index));
    }
}

void List::scrollToDisplayIndex(std::size_t index, double durationSeconds) {
    // Brings sizes and scroll limits up to date before they are read.
    validate();
    const std::size_t count = data_ ? data_->length() : 0;
    // Also keeps count - 1 below from wrapping. An index past the end goes to the last item: 99 of
    // 20 becomes 19.
    if (count == 0) {
        return;
    }
    const auto* vp = viewPort();
    const scene::Point p = layout_->scrollPositionForIndex(std::min(index, count - 1), count,
                                                           vp->visibleWidth(), vp->visibleHeight());
    scrollToPosition(std::clamp(p.x, minHorizontalScrollPosition(), maxHorizontalScrollPosition()),
                     std::clamp(p.y, minVerticalScrollPosition(), maxVerticalScrollPosition()),
                     durationSeconds);
}

void List::scrollToEnd(double durationSeconds) {
    validate();
    scrollToPosition(maxHorizontalScrollPosition(), maxVerticalScrollPosition(), durationSeconds);
}

std::size_t List::activeRendererCount() const {
    return rows_->activeCount();
}

std::size_t List::recycledRendererCount() const {
    return rows_->recycledCount();
}

IListItemRenderer* List::rendererForIndex(std::size_t index) const {
    return rows_->rendererFor(index);
}

void List::initialize() {
    Scroller::initialize();
}

void List::draw() {
    Scroller::draw();
}

void List::refreshViewPortSize(double visibleWidth, double visibleHeight) {
    Scroller::refreshViewPortSize(visibleWidth, visibleHeight);
}

}  // namespace qx::ui
