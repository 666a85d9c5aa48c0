/*
 * Checks how a list collection finds its items and announces its changes, and how tiled and flow
 * layouts place nodes. Lookup goes through a descriptor, which a subclass can loosen by overriding
 * matches(). The layouts get plain node pointers and bounds, write positions into the nodes and
 * return the content size; with virtual layout on, the tiled one also tells which range of items
 * is needed for a scroll position.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Quad.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/ListCollection.h"

namespace qx::ui {
namespace {

// The defaulted comparison covers both fields, so two items of the same type but with different
// style names are unequal.
struct TabItem {
    std::string type;
    std::string styleName;
    bool operator==(const TabItem&) const = default;
};

// Finds a tab by its type alone, the way the tab lists of popups look them up.
class ByTypeDescriptor : public VectorDataDescriptor<TabItem> {
public:
    using VectorDataDescriptor::VectorDataDescriptor;

protected:
    // Ignores styleName, so a probe needs only the right type to be found.
    bool matches(const TabItem& element, const TabItem& value) const override {
        return element.type == value.type;
    }
};

TEST(Collection, DescriptorsDecideHowItemsAreFound) {
    std::vector<TabItem> tabs{{"profile", "a"}, {"gifts", "b"}, {"friends", "c"}};
    ListCollection plain(std::make_unique<VectorDataDescriptor<TabItem>>(tabs));
    ListCollection byType(std::make_unique<ByTypeDescriptor>(tabs));
    const TabItem probe{"gifts", "another style"};
    EXPECT_EQ(plain.indexOf(ListItem(&probe)), -1) << "equal values only";
    EXPECT_EQ(byType.indexOf(ListItem(&probe)), 1);
    const TabItem same{"friends", "c"};
    EXPECT_EQ(plain.indexOf(ListItem(&same)), 2);
    EXPECT_EQ(plain.indexOf(plain.itemAt(0)), 0) << "an item of the collection by its address";
    const std::string other = "gifts";
    // The string equals the type of the second tab, but the item holds a std::string and not a
    // TabItem, so its text does not count.
    EXPECT_EQ(byType.indexOf(ListItem(&other)), -1) << "an item of another type is never found";
    EXPECT_EQ(plain.itemAt(1).get<std::string>(), nullptr);
    EXPECT_EQ(plain.itemAt(1).get<TabItem>()->styleName, "b");
}

// The list goes from 1, 2, 3 to 1, 2, 3, 4, then 9, 2, 3, 4, then 9, 3, 4. Each log entry holds
// the index at the time of that step, and changed fires once per operation beside the specific
// signal.
TEST(Collection, ChangesAreAnnounced) {
    auto data = ListCollection::of(std::vector<int>{1, 2, 3});
    std::vector<std::string> log;
    data->itemAdded().connect([&](std::size_t i) { log.push_back("added " + std::to_string(i)); });
    data->itemRemoved().connect([&](std::size_t i) { log.push_back("removed " + std::to_string(i)); });
    data->itemReplaced().connect([&](std::size_t i) { log.push_back("replaced " + std::to_string(i)); });
    data->itemUpdated().connect([&](std::size_t i) { log.push_back("updated " + std::to_string(i)); });
    data->reset().connect([&] { log.push_back("reset"); });
    int changes = 0;
    data->changed().connect([&] { ++changes; });
    data->addItem(4);
    data->setItemAt<int>(0, 9);
    data->removeItemAt(1);
    data->updateItemAt(0);
    // Emptying the list is announced as one reset, not as a removal for each of the three items
    // left.
    data->removeAll();
    EXPECT_EQ(log, (std::vector<std::string>{"added 3", "replaced 0", "removed 1", "updated 0", "reset"}));
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(data->length(), 0u);
    EXPECT_THROW(data->addItem(std::string("not an int")), std::logic_error);
}

TEST(Layouts, TiledRowsAndFlow) {
    std::vector<std::unique_ptr<scene::Quad>> quads;
    std::vector<scene::Node*> items;
    for (double w : {20.0, 10.0, 30.0, 20.0, 20.0}) {
        quads.push_back(std::make_unique<scene::Quad>(w, 10));
        items.push_back(quads.back().get());
    }
    // Tiles take the largest item size, 30 by 10. Three with gaps need 3 * 30 + 2 * 2 = 94 of the
    // 100, a fourth would need 126. The second row starts at 10 + 4 = 14, and its first item, 20
    // wide, is centred at (30 - 20) / 2 = 5.
    TiledRowsLayout tiles;
    tiles.setGap(2, 4);
    ViewPortBounds b;
    b.explicitWidth = 100;  // three tiles of 30 a row
    const auto t = tiles.layout(items, b);
    EXPECT_DOUBLE_EQ(items[1]->x(), 32 + 10);  // centred in its tile
    EXPECT_DOUBLE_EQ(items[3]->y(), 14);
    EXPECT_DOUBLE_EQ(items[3]->x(), 5);
    EXPECT_DOUBLE_EQ(t.contentHeight, 24);

    FlowLayout flow;
    flow.setGap(5, 2);
    b.explicitWidth = 70;
    // Places the same nodes again, overwriting the tiled positions, so the tile checks have to
    // come first.
    const auto f = flow.layout(items, b);
    EXPECT_DOUBLE_EQ(items[2]->x(), 40) << "20 + 5 + 10 + 5: the line is 70, full";
    EXPECT_DOUBLE_EQ(items[3]->x(), 0) << "the fourth wraps";
    EXPECT_DOUBLE_EQ(items[3]->y(), 12);
    EXPECT_DOUBLE_EQ(items[4]->x(), 25);
    EXPECT_DOUBLE_EQ(f.contentHeight, 22);
}

// Virtual tiles: the lines in view, whole, and the others counted at the typical size.
TEST(Layouts, VirtualTiledRowsMakeTheLinesInView) {
    TiledRowsLayout tiles;
    tiles.setGap(2, 4);
    tiles.setRequestedColumnCount(2);
    EXPECT_EQ(tiles.visibleIndices(100, 0, 0, 100, 50), (std::pair<std::size_t, std::size_t>{0, 100}))
        << "not virtual without a typical size";
    tiles.setUseVirtualLayout(true);
    tiles.setTypicalItemSize(40, 20);
    struct Case {
        std::size_t count;
        double scrollY, height;
        std::pair<std::size_t, std::size_t> range;
    };
    const Case cases[] = {
        {100, 0, 50, {0, 6}},        // lines 0-2: the third is cut
        {100, 48, 50, {4, 10}},      // from the third line
        {100, 1150, 50, {94, 100}},  // the last lines {5, 0, 500, {0, 5}}, {0, 0, 50, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tiles.visibleIndices(c.count, 0, c.scrollY, 100, c.height), c.range)
            << c.count << " at " << c.scrollY;
    }
    scene::Quad made(40, 20);
    // Null entries stand for items that have no node; they still count towards the content height.
    std::vector<scene::Node*> items(100, nullptr);
    items[4] = &made;
    ViewPortBounds b;
    b.explicitWidth = 100;
    const auto r = tiles.layout(items, b);
    EXPECT_DOUBLE_EQ(r.contentHeight, 50 * 20 + 49 * 4);
    EXPECT_DOUBLE_EQ(made.y(), 2 * 24);
    EXPECT_DOUBLE_EQ(tiles.scrollPositionForIndex(5, 100, 100, 50).y, 2 * 24);
}

}  // namespace
}  // namespace qx::ui
