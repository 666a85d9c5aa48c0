// The program's list, its rows' helpers, and the picker list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Quad.h"
#include "platform/ui/lists/ScrollBar.h"
#include "theme/common/ThemeFixture.h"
#include "theme/controls/BaseItemRendererDataProvider.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "theme/controls/CustomPickerList.h"

namespace qx::theme {
namespace {

using Log = std::vector<std::string>;

// A row 20 high that names itself by the order it was made in.
class Row : public CustomListItemRenderer {
public:
    // The scroll arithmetic in the tests rests on this fixed height. Thirty rows, for instance,
    // are 30 x 20 = 600 high.
    explicit Row(int number) : number_(number) { setHeight(20); }
    int number() const { return number_; }

private:
    int number_;
};

// A helper that logs what its row asks of it, with the row's number.
class RecordingHelper : public BaseItemRendererDataProvider, public IItemRendererDataProvider {
public:
    // The log is held by reference, so it must outlive the helper, whose dispose() still writes to
    // it.
    explicit RecordingHelper(Log& log) : log_(log) {}
    // The number is copied now because dispose() must not ask the row for it. The renderer has to
    // be a Row: for another type the cast gives null, which the next line dereferences.
    void setRenderer(ui::IListItemRenderer& renderer) override {
        BaseItemRendererDataProvider::setRenderer(renderer);
        row_ = dynamic_cast<Row*>(&renderer);
        number_ = row_->number();
        log_.push_back("row " + std::to_string(number_));
    }
    void commitData(const ui::ListItem& data) override {
        // Committing the item that is already bound logs nothing, so a "binds" entry stands for a
        // real change of item. The item must hold an int.
        if (data == bound_) {
            return;
        }
        bound_ = data;
        log_.push_back(std::to_string(number_) + " binds " + std::to_string(*data.get<int>()));
    }
    void dispose() override {
        // The helper stops watching its row first, then logs with the stored number instead of
        // calling into the row.
        stopWatchingRenderer();
        log_.push_back(std::to_string(number_) + " disposed");
        row_ = nullptr;
    }
    const ui::ListItem& bound() const { return bound_; }

protected:
    void clear() override {
        log_.push_back(std::to_string(number_) + " cleared");
        // Forgetting the item matters for recycled rows: if the same item came back, commitData()
        // would take it for already bound and log nothing.
        bound_ = {};
    }

private:
    Log& log_;
    Row* row_ = nullptr;
    int number_ = -1;  // the row's parts may be gone when it disposes its helper
    ui::ListItem bound_;
};

struct RecordingFactory : IItemRendererDataProviderFactory {
    Log& log;
    std::vector<std::string> kinds;
    explicit RecordingFactory(Log& l) : log(l) {}
    std::unique_ptr<IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind) override {
        // The kind arrives as a view, so its characters are copied into a string that lasts as
        // long as the factory.
        kinds.emplace_back(kind);
        return std::make_unique<RecordingHelper>(log);
    }
};

// A count of 0 gives an empty collection, which is not the same as the null collection a list can
// also be given.
std::shared_ptr<ui::ListCollection> numbers(int count) {
    std::vector<int> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(i);
    }
    return ui::ListCollection::of(std::move(items));
}

// The destructor body runs before the members are destroyed, and the members go before the base
// that holds the world. Rows left on the stage until the base's turn would log into a destroyed
// vector.
struct ListsTest : testing::ThemeFixture {
    ListsTest() { world->initializeControls(); }
    // The rows go before the log their helpers write to.
    ~ListsTest() override { world->stage.removeChildren(); }
    Log log;
    // Members are initialised in declaration order, so the log must stay above the factory that
    // takes a reference to it.
    RecordingFactory factory{log};
    // This numbers the rows from 0 as they are made, and so also counts how many exist, recycled
    // ones included.
    int made = 0;

    // A list of 200 x 100 (set values) whose rows take helpers from the factory.
    CustomList& list(int count) {
        auto l = std::make_unique<CustomList>();
        l->setSize(200, 100);
        CustomList& ref = world->stage.addChild(std::move(l));
        // The row factory is set before the collection arrives, so that the first rows built are
        // already of the test's own kind.
        ref.setItemRendererFactory(CustomListItemRenderer::factoryFor(
            ref, [this] { return std::make_unique<Row>(made++); }, [this] { return &factory; }));
        ref.setListCollection(numbers(count));
        // One frame lets the list build and bind its rows before the test looks at them.
        frame();
        return ref;
    }
    void frame(int ms = 16) { world->runtime.advance(ms); }
};

TEST_F(ListsTest, TheSizeKeepsAStripForTheFloatingBar) {
    CustomList& l = list(0);
    EXPECT_DOUBLE_EQ(CustomList::SCROLLER_THICKNESS, 8) << "SHP(2.5)";
    EXPECT_DOUBLE_EQ(l.contentWidth(), 200);
    // The set size stays the content size and the bar's strip is added outside it: 200 + 8 = 208,
    // and 100 + 8 = 108 in height.
    EXPECT_DOUBLE_EQ(l.width(), 208);
    EXPECT_DOUBLE_EQ(l.contentHeight(), 100);
    EXPECT_DOUBLE_EQ(l.height(), 108);
    EXPECT_EQ(l.horizontalScrollPolicy(), ui::ScrollPolicy::Off);
    EXPECT_EQ(l.scrollBarDisplayMode(), ui::ScrollBarDisplayMode::Float);
    ASSERT_TRUE(l.verticalScrollBar());
    EXPECT_TRUE(l.verticalScrollBar()->hasStyleName(CustomList::SCROLLBAR_STYLE_NAME));
    // A horizontal bar may exist; what must not happen is that it is visible with something to
    // scroll. The null check comes first so that a missing bar is not dereferenced.
    EXPECT_FALSE(l.horizontalScrollBar() && l.horizontalScrollBar()->visible() &&
                 l.maxHorizontalScrollPosition() > 0);
}

TEST_F(ListsTest, RowsOwnTheirHelpersFromTheFirstBindingToTheirDisposal) {
    CustomList& l = list(20);  // 108 high: 6 rows in view
    // 108 / 20 = 5.4, so the sixth row shows in part and is counted.
    ASSERT_EQ(l.activeRendererCount(), 6u);
    EXPECT_EQ(factory.kinds, std::vector<std::string>(6, "")) << "one helper per row, no kind";
    EXPECT_EQ(log[0], "row 0") << "the helper gets its row first";
    // Positions in the log stand for order in time. A row that was never given yields end() and
    // fails the comparison; that the bindings exist is looked up after the loop for the first and
    // last row.
    for (int row = 0; row < 6; ++row) {
        const auto given = std::find(log.begin(), log.end(), "row " + std::to_string(row));
        EXPECT_LT(given,
                  std::find(log.begin(), log.end(), std::to_string(row) + " binds " + std::to_string(row)));
    }
    EXPECT_NE(std::find(log.begin(), log.end(), "0 binds 0"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "5 binds 5"), log.end());
    EXPECT_DOUBLE_EQ(l.rendererForIndex(0)->control().width(), 200) << "rows are contentWidth wide";

    log.clear();
    // The view now covers 40 to 148. Row 2 starts at 40 and row 7 covers 140 to 160, so items 2 to
    // 7 are in view.
    l.setVerticalScrollPosition(40);  // rows 0 and 1 scroll away; items 6 and 7 come in
    frame();
    EXPECT_NE(std::find(log.begin(), log.end(), "0 cleared"), log.end()) << "recycled off the stage";
    EXPECT_NE(std::find(log.begin(), log.end(), "1 cleared"), log.end());
    // Six rows were made at first and two items came in, so more than 8 would mean that rows are
    // not reused.
    EXPECT_LE(made, 8);
    // A recycled row may show item 7, so its own number is needed to find the log entry; index and
    // number can differ.
    auto* seventh = dynamic_cast<Row*>(l.rendererForIndex(7));
    ASSERT_TRUE(seventh);
    EXPECT_NE(std::find(log.begin(), log.end(), std::to_string(seventh->number()) + " binds 7"), log.end());

    // An item that becomes none does not reach the helper, which keeps its binding.
    auto* helper = dynamic_cast<RecordingHelper*>(seventh->provider());
    log.clear();
    seventh->setData({});
    frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(*helper->bound().get<int>(), 7);

    log.clear();
    // The returned pointer keeps the list alive off the stage, which separates the clearing on
    // leaving from the disposal on destruction.
    auto away = world->stage.removeChild(l);
    const std::size_t rowsOnStage = 6;
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.ends_with("cleared"); }),
              long(rowsOnStage))
        << "the whole list left";
    log.clear();
    // Destroying the list disposes all rows ever made, so the count is compared with made and not
    // with the six in view.
    away.reset();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.ends_with("disposed"); }),
              long(made))
        << "every row disposes its helper, recycled ones too";
}

TEST_F(ListsTest, CollectionsAndScrollsToEitherEnd) {
    CustomList& l = list(20);
    // The scroll lasts a second and 100 ms pass, so it is still running when the collection is
    // taken away. It must stop at once, before the next frame.
    l.scrollToPosition(0, 200, 1);
    frame(100);
    ASSERT_TRUE(l.isScrolling());
    l.setListCollection(nullptr);
    EXPECT_FALSE(l.isScrolling()) << "no collection stops the scroll";
    frame();
    EXPECT_EQ(l.activeRendererCount(), 0u);

    // The test keeps its own pointer to the collection, so items can be added after the list has
    // it.
    auto data = numbers(10);
    l.setListCollection(data);
    frame();
    for (int i = 10; i < 30; ++i) {
        data->addItem(i);
    }
    // No frame has run since the 20 items were added, so the list must count rows it has not laid
    // out yet: 600 - 108 = 492.
    l.scrollToEnd();
    EXPECT_DOUBLE_EQ(l.verticalScrollPosition(), 30 * 20 - 108) << "the true end, with the new rows";

    l.scrollToEnd(0.5);
    data->addItem(30);
    // The second call must aim at the new end, 31 x 20 - 108 = 512. After 250 ms the scroll is
    // past 492 but may be under way; after 550 ms the half second is over.
    l.scrollToEnd(0.5);
    frame(250);
    EXPECT_GT(l.verticalScrollPosition(), 30 * 20 - 108);
    frame(300);
    EXPECT_DOUBLE_EQ(l.verticalScrollPosition(), 31 * 20 - 108);

    l.scrollToBegin();
    EXPECT_DOUBLE_EQ(l.verticalScrollPosition(), 0);
    ASSERT_TRUE(l.verticalScrollBar());
    EXPECT_DOUBLE_EQ(l.verticalScrollBar()->alpha(), 0) << "hidden until the next scroll";
    // More time passes to show that no fade left over from the earlier scrolls brings the bar
    // back.
    frame(100);
    EXPECT_DOUBLE_EQ(l.verticalScrollBar()->alpha(), 0);
    l.scrollToPosition(0, 100, 0.5);
    frame();
    EXPECT_GT(l.verticalScrollBar()->alpha(), 0) << "a scroll shows it again";
}

TEST_F(ListsTest, APickerListClosesItsDropDownWhenItLeavesTheStage) {
    auto& picker = world->stage.addChild(std::make_unique<CustomPickerList>());
    picker.setDataProvider(ui::ListCollection::of(std::vector<std::string>{"spam", "abuse"}));
    frame();
    // The frame before this gives the picker its layout, and the one after it puts the list on the
    // stage.
    picker.openList();
    frame();
    ASSERT_TRUE(picker.isOpen());
    ASSERT_TRUE(picker.list() && picker.list()->onStage());
    // The picker stays alive in the returned pointer, so what closes the list is leaving the stage
    // and not the destructor.
    auto away = world->stage.removeChild(picker);
    EXPECT_FALSE(away->onStage());
    EXPECT_FALSE(static_cast<CustomPickerList&>(*away).isOpen());
    // The layer belongs to the toolkit and not to the picker, so an open list would not leave with
    // it by itself.
    EXPECT_EQ(world->toolkit->popupLayer().numChildren(), 0u) << "no list over the next screen";
}

}  // namespace
}  // namespace qx::theme
