/*
 * Scrolls containers and lists with scripted fingers and a hand-driven clock, and checks positions
 * against formulas. Touches go in through the fixture, the clock runs the throws, snaps and fades
 * frame by frame, and the result is read from the scroll position, the bars or the rows. Changes
 * to children, data or position are followed by a frame before the layout is read. The container
 * tests cover motion and the pull view; the list tests cover how few rows are made, how they are
 * reused, and how data changes reach them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Quad.h"
#include "platform/ui/common/UiFixture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/lists/List.h"
#include "platform/ui/lists/ListItemRenderer.h"
#include "platform/ui/lists/Scroller.h"

namespace qx::ui {
namespace {

using scene::TouchPhase;

// A 100 x 100 container of rows 20 high.
struct Scrolling : testing::UiFixture {
    // Ownership passes to the stage through add, and the frame lays the rows out, so the scroll
    // range is known when the reference is returned.
    ScrollContainer& container(int rows) {
        auto c = std::make_unique<ScrollContainer>();
        c->setLayout(std::make_shared<VerticalLayout>());
        c->setSize(100, 100);
        for (int i = 0; i < rows; ++i) {
            c->addChild(
                std::make_unique<scene::Quad>(100, 20, scene::Color::rgb(i % 2 ? 0x303030 : 0x505050)));
        }
        auto& ref = add(std::move(c));
        frame();
        return ref;
    }
    // Moves a finger from y0 to y1 in steps of one frame each.
    void drag(double y0, double y1, int steps, bool release = true) {
        // The step count sets the finger's speed and with it the throw: from 80 to 40 in 2 steps
        // is 40 units in 32 ms. The lift follows the last move with no time between, so the speed
        // is still fresh. Pass release = false to hold the finger down.
        touch(TouchPhase::Began, {50, y0});
        for (int i = 1; i <= steps; ++i) {
            runtime.advance(16);
            touch(TouchPhase::Moved, {50, y0 + (y1 - y0) * i / steps});
        }
        if (release) {
            touch(TouchPhase::Ended, {50, y1});
        }
    }
};

TEST_F(Scrolling, ChildrenAreLaidOutInTheOrderTheyWereAdded) {
    auto& c = container(0);
    for (const double height : {10.0, 20.0, 30.0}) {
        c.addChild(std::make_unique<scene::Quad>(100, height, scene::Color::rgb(0x303030)));
    }
    frame();
    ASSERT_EQ(c.content().numChildren(), 3u);
    std::vector<double> tops;
    for (std::size_t i = 0; i < 3; ++i) {
        tops.push_back(c.content().childAt(i)->y());
        EXPECT_DOUBLE_EQ(c.content().childAt(i)->height(), 10.0 * double(i + 1));
    }
    // A top is the sum of the heights above it: 10, then 10 + 20 = 30. The differing heights would
    // expose a wrong order.
    EXPECT_EQ(tops, (std::vector<double>{0, 10, 30}));
}

TEST_F(Scrolling, DragFollowsTheFingerAndChildrenLetTheTouchGo) {
    auto& c = container(60);
    auto button = std::make_unique<Button>();
    button->setDefaultSkin(std::make_unique<scene::Quad>(100, 40));
    int taps = 0;
    button->triggered().connect([&] { ++taps; });
    c.addChild(std::move(button));
    frame();
    EXPECT_DOUBLE_EQ(c.maxVerticalScrollPosition(), 60 * 20 + 40 - 100);
    drag(80, 40, 2, false);
    EXPECT_TRUE(c.isDragging());
    EXPECT_DOUBLE_EQ(c.verticalScrollPosition(), 40);
    // The scroll position grows as the content moves up, so the viewport's y is its negative.
    EXPECT_DOUBLE_EQ(c.viewPort()->y(), -40);
    runtime.advance(200);  // held still: no throw
    touch(TouchPhase::Ended, {50, 40});
    EXPECT_FALSE(c.isScrolling());
    EXPECT_EQ(taps, 0) << "a drag is not a tap";
    EXPECT_DOUBLE_EQ(c.verticalScrollPosition(), 40);
}

TEST_F(Scrolling, ThrowSlowsDownByTheDecelerationRate) {
    auto& c = container(60);  // max 1100
    int completes = 0;
    c.scrollCompleted().connect([&] { ++completes; });
    drag(80, 40, 2);  // 40 units in 32 ms
    const double v = 40.0 / 32, d = c.decelerationRate();
    // The speed falls by the factor d every millisecond, and the distance is the sum of that over
    // time: v x (d^t - 1) / ln d, added to the 40 already dragged. As t grows, d^t goes to 0 and
    // the distance tends to v / -ln d.
    auto expected = [&](double t) { return 40 + v * (std::pow(d, t) - 1) / std::log(d); };
    // Positions at chosen times after the release (frames fall every 16 ms).
    runtime.advance(16);
    double elapsed = 16;
    EXPECT_NEAR(c.verticalScrollPosition(), expected(elapsed), 1e-6);
    // The times are multiples of 16 because the position changes on frames; between two frames it
    // would lag behind the formula.
    for (int t : {96, 496, 1008}) {
        runtime.advance(static_cast<std::int64_t>(t - elapsed));
        elapsed = t;
        EXPECT_NEAR(c.verticalScrollPosition(), expected(t), 1e-6) << "at " << t << " ms";
        EXPECT_TRUE(c.isScrolling());
    }
    runtime.advance(3000);
    EXPECT_FALSE(c.isScrolling());
    EXPECT_EQ(completes, 1);
    const double rest = c.verticalScrollPosition();
    // The throw is ended while a little speed is left, so the rest lies somewhat short of the
    // limit; 6 units are allowed for that.
    EXPECT_NEAR(rest, 40 + v / -std::log(d), 6) << "it ends near where the speed dies out";
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(c.verticalScrollPosition(), rest);
}

TEST_F(Scrolling, ThrowStopsAtTheEdge) {
    auto& c = container(10);  // max 100
    // The drag alone reaches 80 and leaves a speed of 80 / 32 = 2.5 units per millisecond, so the
    // remaining 20 are used up almost at once. The position must stop at exactly 100.
    drag(90, 10, 2);          // fast: would go far past the end
    runtime.advance(2000);
    EXPECT_DOUBLE_EQ(c.verticalScrollPosition(), 100);
    EXPECT_FALSE(c.isScrolling());
}

TEST_F(Scrolling, ElasticEdgeSnapsBack) {
    auto& c = container(60);
    drag(20, 60, 2, false);  // pulls the top down by 40
    // Beyond an edge the content follows the finger at 0.33 of its travel, so a pull of 40 shows
    // as -13.2.
    EXPECT_NEAR(c.verticalScrollPosition(), -40 * 0.33, 1e-9);
    runtime.advance(192);  // held still (releases on a frame, so frames fall on the times below)
    touch(TouchPhase::Ended, {50, 60});
    EXPECT_TRUE(c.isScrolling());
    runtime.advance(256);  // about half of the 0.5 s snap, eased out
    const double p = 256.0 / 500;
    // The snap eases out quadratically: after a share p of the time, (1 - p) squared of the way is
    // left. At 256 of 500 ms that is 0.488 x 0.488 = 0.238, so about -3.14 remains of the -13.2.
    EXPECT_NEAR(c.verticalScrollPosition(), -13.2 * (1 - p) * (1 - p), 1e-9);
    runtime.advance(400);
    EXPECT_DOUBLE_EQ(c.verticalScrollPosition(), 0);
    EXPECT_FALSE(c.isScrolling());
}

TEST_F(Scrolling, FloatingBarsShowWhileScrollingAndFadeAfter) {
    auto& c = container(60);
    IScrollBar* bar = c.verticalScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->alpha(), 0) << "hidden until scrolled";
    c.scrollToPosition(0, 200, 0.3);
    runtime.advance(16);
    EXPECT_DOUBLE_EQ(bar->alpha(), 1);
    // The range is the 1200 of rows less the 100 in view, and the page is the visible height.
    EXPECT_DOUBLE_EQ(bar->maximum(), 1100);
    EXPECT_DOUBLE_EQ(bar->page(), 100);
    // Together with the 16 ms above this makes 320 ms, the first frame at or past the end of the
    // move at 300 ms.
    runtime.advance(304);  // the move ends at 0.3 s
    EXPECT_DOUBLE_EQ(c.verticalScrollPosition(), 200);
    EXPECT_FALSE(c.isScrolling());
    runtime.advance(160);  // within the 0.2 s delay
    EXPECT_DOUBLE_EQ(bar->alpha(), 1);
    // By now 560 ms have passed since the move ended, enough for the delay and the fade.
    runtime.advance(400);
    EXPECT_DOUBLE_EQ(bar->alpha(), 0);
}

// Content under the hidden floating bar takes the touch there; the shown bar takes it.
TEST_F(Scrolling, AHiddenFloatingBarLetsTheTouchReachTheContentUnderIt) {
    auto& c = container(60);
    auto* bar = dynamic_cast<SimpleScrollBar*>(c.verticalScrollBar());
    ASSERT_NE(bar, nullptr);
    bar->thumb().setWidth(6);  // unstyled, the thumb has no width of its own
    frame();
    // Asks which node a touch at the thumb's centre would reach. The hit may be a child of the
    // bar, so its parents are searched too.
    const auto barUnderThumb = [&] {
        const scene::Rect box = bar->thumb().bounds(&stage);
        const scene::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        for (scene::Node* hit = stage.hitTestStage(centre); hit; hit = hit->parent()) {
            if (hit == bar) {
                return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(barUnderThumb()) << "hidden at first";
    c.scrollToPosition(0, 200, 0.3);
    runtime.advance(16);
    EXPECT_TRUE(barUnderThumb()) << "shown while scrolling";
    // Covers the rest of the 0.3 s move, the delay and the fade.
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(bar->alpha(), 0);
    EXPECT_FALSE(barUnderThumb()) << "hidden again";
}

TEST_F(Scrolling, BottomPullViewReportsAndActivates) {
    auto& c = container(10);  // max 100
    auto pull = std::make_unique<LayoutGroup>();
    pull->setHeight(30);
    pull->addChild(std::make_unique<scene::Quad>(100, 30));
    // Kept as a plain pointer because the container takes ownership in the next line.
    Control* view = pull.get();
    c.setBottomPullView(std::move(pull));
    // Starts at the end of the content, so the drags below pull the view out from their first
    // step.
    c.setVerticalScrollPosition(100);
    frame();
    std::vector<double> pulled;
    int updates = 0;
    c.pulling().connect([&](double f) { pulled.push_back(f); });
    c.pullUpdate().connect([&] { ++updates; });

    drag(80, 60, 2);  // 20 beyond the end: two thirds, let go
    ASSERT_FALSE(pulled.empty());
    // The signal carries the share of the view's height of 30 that has been pulled out. The 20
    // count in full here, without the 0.33 of the elastic edge.
    EXPECT_NEAR(pulled.back(), 20.0 / 30, 1e-9);
    EXPECT_TRUE(view->visible());
    runtime.advance(1000);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(c.isBottomPullViewActive());
    EXPECT_DOUBLE_EQ(c.verticalScrollPosition(), 100);

    // Leaves only the values of the second pull in the list.
    pulled.clear();
    drag(80, 40, 4);  // 40 beyond: fully out
    // The share is capped: 40 beyond the end of a 30-high view is still 1, and reaching it is what
    // triggers the update.
    EXPECT_DOUBLE_EQ(pulled.back(), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(c.isBottomPullViewActive());
    runtime.advance(1000);
    // While active, the view's height belongs to the range, 100 + 30 = 130, and the container
    // comes to rest there with the view in sight. Switching it off takes the 30 away again and
    // brings the position back to 100.
    EXPECT_DOUBLE_EQ(c.maxVerticalScrollPosition(), 130);
    EXPECT_DOUBLE_EQ(c.verticalScrollPosition(), 130);
    EXPECT_TRUE(view->visible());
    c.setIsBottomPullViewActive(false);
    runtime.advance(1000);
    EXPECT_DOUBLE_EQ(c.verticalScrollPosition(), 100);
    EXPECT_DOUBLE_EQ(c.maxVerticalScrollPosition(), 100);
}

// Rows 20 high that count themselves.
class Row : public LayoutGroupListItemRenderer {
public:
    explicit Row(int& alive) : alive_(alive) {
        ++alive_;
        addChild(std::make_unique<scene::Quad>(10, 20));
    }
    ~Row() override { --alive_; }
    // Gives the number bound to the row, or -1 when it holds no int. The test data has no negative
    // items, so the two cannot be confused.
    int shown() const { return data().get<int>() ? *data().get<int>() : -1; }

private:
    int& alive_;
};

struct Lists : testing::UiFixture {
    int alive = 0;
    List& makeList(int count) {
        auto l = std::make_unique<List>();
        l->setSize(100, 100);
        l->setItemRendererFactory([this] { return std::make_unique<Row>(alive); });
        std::vector<int> items(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // An item's value equals its index, so a row's number tells which item it shows.
            items[static_cast<std::size_t>(i)] = i;
        }
        l->setDataProvider(ListCollection::of(std::move(items)));
        auto& ref = add(std::move(l));
        frame();
        return ref;
    }
};

TEST_F(Lists, TenThousandItemsMakeAtMostVisiblePlusTwoRows) {
    List& list = makeList(10000);
    const std::size_t visible = 5;  // 100 / 20
    EXPECT_EQ(list.activeRendererCount(), visible);
    EXPECT_DOUBLE_EQ(list.maxVerticalScrollPosition(), 10000 * 20 - 100);
    // Jumps rather than small steps, so that hardly any row stays in view between positions and
    // the rows have to be bound to new items. 199900 is the very end, and 0 returns to the start.
    for (double y : {10.0, 333.0, 5000.0, 123457.0, 199900.0, 0.0}) {
        list.setVerticalScrollPosition(y);
        frame();
        // An offset within a row shows part of a row at both ends: at 10 the view cuts the first
        // and the sixth, so six are needed where an aligned position needs five.
        EXPECT_LE(list.activeRendererCount(), visible + 1) << y;
        // At 333 the first row in view is 333 / 20 = 16, whose top stands at 320. Rows keep their
        // place in the whole content, not in the view.
        const auto first = static_cast<std::size_t>(y / 20);
        auto* r = dynamic_cast<Row*>(list.rendererForIndex(first));
        ASSERT_NE(r, nullptr) << y;
        EXPECT_EQ(r->shown(), static_cast<int>(first));
        EXPECT_DOUBLE_EQ(r->y(), 20.0 * double(first));
    }
    EXPECT_LE(list.createdRendererCount(), visible + 2);
    // Rows that exist are either shown or waiting for reuse; a higher count would mean that one
    // was lost track of.
    EXPECT_EQ(static_cast<std::size_t>(alive), list.activeRendererCount() + list.recycledRendererCount());
    // Recycled rows are off the stage.
    list.setVerticalScrollPosition(40);
    frame();
    int onStage = 0;
    for (std::size_t i = 0; i < list.viewPort()->numChildren(); ++i) {
        // onStage adds 1 for a shown row and 0 for a recycled one still among the viewport's
        // children.
        onStage += list.viewPort()->childAt(i)->onStage();
    }
    EXPECT_EQ(static_cast<std::size_t>(onStage), list.activeRendererCount());
}

TEST_F(Lists, ScrollToIndexAndTapToSelect) {
    List& list = makeList(100);
    list.scrollToDisplayIndex(50);
    frame();
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 1000);
    list.scrollToDisplayIndex(99);  // clamped to the end
    // The last row starts at 1980, but the range ends at 100 x 20 - 100 = 1900. The position can
    // be read at once, without a frame.
    EXPECT_DOUBLE_EQ(list.verticalScrollPosition(), 1900);
    std::vector<std::size_t> tapped;
    list.itemTriggered().connect([&](std::size_t i) { tapped.push_back(i); });
    tap({50, 45});  // the third row in view
    // The tap at 45 in the view is 1900 + 45 = 1945 in the content, and 1945 / 20 falls in row 97.
    EXPECT_EQ(tapped, std::vector<std::size_t>{97});
    EXPECT_EQ(list.selectedIndex(), 97);
    EXPECT_EQ(*list.selectedItem().get<int>(), 97);
    EXPECT_TRUE(list.rendererForIndex(97)->isSelected());
    list.setDataProvider(nullptr);
    frame();
    EXPECT_EQ(list.activeRendererCount(), 0u);
    // Taking the data away must also drop the selection, or the list would keep an index with no
    // item behind it.
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(Lists, FactoriesById) {
    auto l = std::make_unique<List>();
    l->setSize(100, 100);
    std::vector<std::string> made;
    l->setItemRendererFactoryWithID("even", [&] {
        made.push_back("even");
        return std::make_unique<Row>(alive);
    });
    l->setItemRendererFactoryWithID("odd", [&] {
        made.push_back("odd");
        return std::make_unique<Row>(alive);
    });
    // The item's value picks the factory, so neighbouring rows come from different ones.
    l->setFactoryIDFunction(
        [](const ListItem& item, std::size_t) { return *item.get<int>() % 2 ? "odd" : "even"; });
    l->setDataProvider(ListCollection::of(std::vector<int>{0, 1, 2, 3}));
    auto& list = add(std::move(l));
    frame();
    // Four rows take 80 of the 100 units, so all are in view and the log holds one creation per
    // item, in index order.
    EXPECT_EQ(made, (std::vector<std::string>{"even", "odd", "even", "odd"}));
    EXPECT_EQ(list.rendererForIndex(3)->factoryId(), "odd");
    EXPECT_EQ(list.rendererForIndex(2)->factoryId(), "even");
}

TEST_F(Lists, CollectionChangesReachTheRows) {
    List& list = makeList(3);
    // The tests change the collection itself and do not tell the list; its rows have to follow by
    // the next frame.
    auto data = list.dataProvider();
    data->addItemAt<int>(0, 42);
    frame();
    EXPECT_EQ(dynamic_cast<Row*>(list.rendererForIndex(0))->shown(), 42);
    // The insertion moved everything down by one, so the item 2 is now found at index 3.
    EXPECT_EQ(dynamic_cast<Row*>(list.rendererForIndex(3))->shown(), 2);
    data->removeItemAt(0);
    frame();
    EXPECT_EQ(list.activeRendererCount(), 3u);
    // After the removal index 0 must show 0 again; a row left with its old binding would still
    // show 42.
    EXPECT_EQ(dynamic_cast<Row*>(list.rendererForIndex(0))->shown(), 0);
    data->removeAll();
    frame();
    EXPECT_EQ(list.activeRendererCount(), 0u);
}

}  // namespace
}  // namespace qx::ui
