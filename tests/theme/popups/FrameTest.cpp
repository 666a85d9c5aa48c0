// The popup frame, its side panels and pages, on the theme's textures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/inject/Context.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Image.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "theme/popups/CustomSelectedStyleTabBar.h"
#include "theme/popups/FramePopups.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/MainPanel.h"
#include "theme/popups/PopupMultiView.h"
#include "theme/popups/SidePanelIcons.h"
#include "theme/popups/SidePanelText.h"
#include "theme/popups/TabButtonsCollectionDataDescriptor.h"

namespace qx::theme::testing {
namespace {

using ::testing::ElementsAre;

struct FrameTest : ::testing::Test {
    PopupWorld w{true};
    // Bound to the manager inside w, so w must stay declared first.
    PopupManager& pm = *w.manager;
    double shp(double p) const { return w.world->toolkit->shp(p); }
    void validate() { w.world->toolkit->validateNow(); }
    void tap(scene::Node& node) {
        // The touch is given in stage coordinates, so the node's middle is converted first. Began
        // and Ended share one point and one touch id, which makes a tap and not a drag.
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        w.world->stage.processTouch(7, scene::TouchPhase::Began, at, 0);
        w.world->stage.processTouch(7, scene::TouchPhase::Ended, at, 10);
    }
    template <class T>
    T& open(EventData data = {}) {
        // Validation runs before the popup is handed out, so tests can read sizes and positions at
        // once. The result is dereferenced unchecked: T must be showing and be found under its own
        // class. After a close, the pool may hand the same object back for the next call.
        pm.showPopup(PopupClass::of<T>(), std::move(data));
        validate();
        return *dynamic_cast<T*>(pm.getPopup(PopupClass::of<T>()));
    }
    // Every event the popup hears of these types, with its item's type when it has one.
    std::vector<std::string> heard;
    void listen(events::EventDispatcher& on, std::vector<std::string> types) {
        for (const auto& type : types) {
            // The listener writes into the fixture's own list and stays on the dispatcher, so a
            // pooled popup that is opened again still reports here. A plain event gives "close";
            // one with a tab item gives "media.caption item media.caption".
            on.addEventListener(type, [this](events::Event& e) {
                auto* tab = dynamic_cast<TabItemEvent*>(&e);
                heard.push_back(e.type() + (tab ? " item " + tab->item().type : ""));
            });
        }
    }
};

TEST_F(FrameTest, PagesAreTheMainPanelLessTheirPaddingInWholeUnits) {
    auto& settings = open<SettingsPopup>();
    // The width is 110 less 22 for the side panel and 3 for the left margin, so 85. The height is
    // 70 less 15 above and 3 below, so 52.
    EXPECT_DOUBLE_EQ(settings.mainPanelWidth(), shp(85));
    EXPECT_DOUBLE_EQ(settings.mainPanelHeight(), shp(52));
    settings.showFirstView();
    validate();
    BaseView* page = settings.currentView();
    ASSERT_NE(page, nullptr);
    // One SHP is 3.2 units here. The page loses 3 SHP on each side: 85 - 6 = 79 and 52 - 6 = 46,
    // and the fractions are then cut off.
    EXPECT_EQ(page->actualWidth(), 252) << "79 SHP is 252.8";
    EXPECT_EQ(page->actualHeight(), 147) << "46 SHP is 147.2";
    EXPECT_DOUBLE_EQ(page->x(), shp(3));
    EXPECT_DOUBLE_EQ(page->y(), shp(3));
    EXPECT_DOUBLE_EQ(settings.sidePanel()->x(), shp(110 - 22));
    EXPECT_DOUBLE_EQ(settings.sidePanel()->y(), shp(15));
    EXPECT_DOUBLE_EQ(settings.sidePanel()->actualHeight(), shp(52));

    auto& plain = open<PlainFrame>();
    // Without a side panel there is a margin of 3 on both sides, so 110 - 6 = 104.
    EXPECT_DOUBLE_EQ(plain.mainPanelWidth(), shp(104));
    EXPECT_DOUBLE_EQ(plain.mainPanelHeight(), shp(52));
    EXPECT_DOUBLE_EQ(plain.mainPanel().x(), shp(3));
    EXPECT_DOUBLE_EQ(plain.mainPanel().y(), shp(15));
    // The drawn frame sticks out by one unit to the left and one to the right, hence the width
    // plus 2.
    EXPECT_DOUBLE_EQ(plain.mainPanel().frame().x(), -1);
    EXPECT_DOUBLE_EQ(plain.mainPanel().frame().width(), shp(104) + 2);
}

TEST_F(FrameTest, TheHeaderPlacesItsExitButtonAndDelimiterFromItsRightEdge) {
    auto& plain = open<PlainFrame>();
    HeaderPanel& header = plain.header();
    const double h = shp(12), width = shp(110);
    EXPECT_DOUBLE_EQ(header.actualHeight(), h);
    EXPECT_DOUBLE_EQ(header.actualWidth(), width);
    EXPECT_DOUBLE_EQ(header.exitButton().actualWidth(), h / 2);
    // With h = 38.4 and width = 352 the button is 19.2 wide and starts at 352 - 19.2 - 10 = 322.8,
    // ten units short of the right edge. The delimiter ends further left, at 352 - 38.4 = 313.6.
    EXPECT_DOUBLE_EQ(header.exitButton().x(), width - h / 2 - 10);
    EXPECT_DOUBLE_EQ(header.exitButton().y(), h / 4);
    EXPECT_DOUBLE_EQ(header.delimiter().x() + header.delimiter().width(), width - h);
    EXPECT_DOUBLE_EQ(header.band().actualHeight(), h / 2);
}

TEST_F(FrameTest, ATitleShowsOnlyAfterTheNextValidation) {
    auto& plain = open<PlainFrame>();
    plain.setTitle("Settings");
    EXPECT_EQ(plain.header().title(), "");
    validate();
    EXPECT_EQ(plain.header().title(), "Settings");
    // Clearing the header empties the shown text only; the popup still holds "Settings". Setting
    // an equal title therefore marks nothing for refresh, and the header stays empty after
    // validation.
    plain.header().clear();
    plain.setTitle("Settings");
    validate();
    EXPECT_EQ(plain.header().title(), "") << "the same title refreshes nothing";
}

TEST_F(FrameTest, TheExitButtonAnnouncesOneBubblingCloseUnlessThePopupIsSimple) {
    struct Case {
        const char* mode;
        std::function<void(BasePopupView&)> set;
        std::size_t closes;
    };
    // Simple and modal exclude each other and the later call wins: "simple then modal" behaves as
    // modal and announces one close, and the lines after the loop check the opposite order.
    const std::vector<Case> cases = {
        {"default", [](BasePopupView&) {}, 1},
        {"modal", [](BasePopupView& p) { p.setModal(true); }, 1},
        {"simple", [](BasePopupView& p) { p.setSimple(true); }, 0},
        {"simple then modal", [](BasePopupView& p) { p.setSimple(true), p.setModal(true); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        heard.clear();
        auto& plain = open<PlainFrame>();
        c.set(plain);
        listen(plain, {"close"});
        w.world->runtime.advance(16);
        tap(plain.header().exitButton());
        EXPECT_EQ(heard.size(), c.closes);
        // The count is checked only for the other modes, because a touch that begins on a simple
        // popup already makes the manager close it.
        if (!plain.isSimple()) {
            EXPECT_EQ(pm.popupsCount(), 1u) << "the frame never closes itself";
        }
        // Both calls are needed to start the next case with a fresh frame. A pooled one would come
        // back with this case's mode and with its "close" listener, which would count events
        // twice.
        pm.closeAll(true);
        pm.clearPool();
    }
    auto& modal = open<PlainFrame>();
    modal.setModal(true);
    modal.setSimple(true);
    EXPECT_TRUE(modal.isSimple());
    EXPECT_FALSE(modal.isModal());
}

// Answers the frame's "close" as every popup's mediator does.
class FrameMediator : public inject::Mediator {
public:
    explicit FrameMediator(inject::Injector& injector)
        : inject::Mediator(injector),
          view_(injector.getInstance<PlainFrame>()),
          popups_(injector.getInstance<PopupManager>()) {}
    void initialize() override {
        // This completes the path from the exit button: the frame only announces "close", and the
        // mediator asks the manager to take the popup down.
        addViewListener(*view_, "close", [this](events::Event&) { popups_->closePopup(view_.get()); });
        addViewListener(*view_, BasePopup::ON_CANCEL, [](events::Event&) {
            if (popupLog()) {
                popupLog()->push_back("mediator heard onCancel");
            }
        });
    }

private:
    std::shared_ptr<PlainFrame> view_;
    std::shared_ptr<PopupManager> popups_;
};

TEST_F(FrameTest, TheMediatorClosesThePopupOnItsCloseAndHearsItsCancel) {
    events::EventDispatcher shared;
    inject::Context context(w.world->runtime, shared);
    context.injector().map<PopupManager>().toValue(pm);
    context.mediatorMap().map<PlainFrame>().toMediator<FrameMediator>();
    // The mappings come first and the popup last, since a mediator is made for a view when that
    // view arrives on the observed stage.
    context.mediatorMap().observe(w.world->stage);
    auto& plain = open<PlainFrame>();
    w.world->runtime.advance(16);
    tap(plain.header().exitButton());
    EXPECT_EQ(pm.popupsCount(), 0u);
    open<PlainFrame>();
    // Drops the lines of the reopening, so that only what the back key causes is compared.
    w.takeLog();
    w.world->runtime.pressBackKey();
    // The cancel is heard while the popup is still open; the manager's close follows, and 0 is the
    // number of popups left.
    EXPECT_THAT(w.takeLog(), ElementsAre("mediator heard onCancel", "close PlainFrame 0"));
    // The context is local to this test while the stage in w lives on, so observing must end
    // before the context goes.
    context.mediatorMap().stopObserving();
}

TEST_F(FrameTest, SidePanelChoicesAreAnnouncedOnlyWhenTheUserMakesThem) {
    auto& settings = open<SettingsPopup>();
    listen(settings, {"tab_triggered", "account.caption", "media.caption", "game.caption"});
    std::vector<int> handler;
    settings.addSidePanelTabBarChangeHandler(
        [&] { handler.push_back(settings.sidePanel()->tabBar()->selectedIndex()); });
    validate();
    EXPECT_THAT(heard, ElementsAre()) << "the first selection is silent";
    EXPECT_EQ(settings.sidePanel()->tabBar()->selectedIndex(), 0);

    tap(*settings.sidePanel()->tabBar()->tabAt(1));
    // A tap gives two events: a general one without an item, then one whose type is the item's own
    // type and which carries the item.
    EXPECT_THAT(heard, ElementsAre("tab_triggered", "media.caption item media.caption"));
    EXPECT_EQ(settings.sidePanel()->tabBarSelectedIndex(), 1);
    EXPECT_EQ(settings.sidePanel()->tabBarSelectedItem()->type, "account.caption")
        << "the panel's own index is still 0";

    heard.clear();
    handler.clear();
    // A choice made by code waits for validation, then runs the change handler with index 2 but
    // sends no events. That is how a listener tells it from a tap.
    settings.sidePanel()->setTabSelectedIndexByType("game.caption");
    EXPECT_EQ(settings.sidePanel()->tabBarSelectedIndex(), 1) << "applied at the next validation";
    validate();
    EXPECT_EQ(settings.sidePanel()->tabBarSelectedIndex(), 2);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(handler, ElementsAre(2));
    // An unknown type is refused at the call itself, not at the next validation.
    EXPECT_THROW(settings.sidePanel()->setTabSelectedIndexByType("nope"), std::invalid_argument);
}

TEST_F(FrameTest, IconTabsAddedOneByOneAreCentredWithGapsUpToFive) {
    auto& settings = open<SettingsPopup>();
    BaseSidePanel& panel = *settings.sidePanel();
    settings.addSidePanelTabBarItem(
        {.type = "four", .styleName = "theme_style_name_tabbutton_settings_partition_game"});
    settings.addSidePanelTabBarItem({.type = "four"});  // already there
    settings.addSidePanelTabBarItem(
        {.type = "five", .styleName = "theme_style_name_tabbutton_settings_partition_game"});
    // Taking out "five" leaves four tabs, the three of the popup and "four", and a type that is
    // not there is ignored. The first step below relies on this start.
    settings.removeSidePanelTabBarItem("five");
    settings.removeSidePanelTabBarItem("missing");
    struct Step {
        std::function<void()> act;
        std::size_t count;
        double gap, y;
    };
    // Four tabs with their gaps are taller than this panel: centred, the first and the last
    // would be cut and out of the scroller's reach, so the column starts at the top.
    const double tab = shp(15), h = shp(52);
    ASSERT_GT(4 * tab + 3 * shp(2), h);
    // The steps build on each other, so their order matters. The gap falls to 0 at the fifth tab
    // and comes back when one is removed.
    const std::vector<Step> steps = {
        {[&] { settings.removeSidePanelTabBarItem("four"); }, 3, shp(2), (h - 3 * tab - 2 * shp(2)) / 2},
        {[&] { settings.addSidePanelTabBarItem({.type = "four"}); }, 4, shp(2), 0},
        {[&] { settings.addSidePanelTabBarItem({.type = "five"}); }, 5, 0, 0},
        {[&] { settings.removeSidePanelTabBarItem("four"); }, 4, shp(2), 0},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].act();
        // Tab changes reach the layout only here, so count, gap and position must be read
        // afterwards.
        validate();
        ASSERT_EQ(panel.tabBar()->numTabs(), steps[i].count);
        EXPECT_DOUBLE_EQ(panel.tabBarGap(), steps[i].gap);
        EXPECT_NEAR(panel.tabBar()->y(), steps[i].y, 1e-9);
        EXPECT_DOUBLE_EQ(panel.tabBar()->tabAt(0)->actualWidth(), tab);
        EXPECT_DOUBLE_EQ(panel.tabBar()->tabAt(0)->actualHeight(), tab);
        EXPECT_NEAR(panel.tabBar()->tabAt(1)->y() - panel.tabBar()->tabAt(0)->y(), tab + steps[i].gap, 1e-9);
        // The scroller reaches the last tab's lower edge.
        const auto& scroller = dynamic_cast<SidePanelIcons&>(panel).scroller();
        const double bottom = panel.tabBar()->y() + panel.tabBar()->actualHeight();
        // Three tabs end at 161.6, inside the panel, so nothing scrolls. Four end at 211.2 and
        // scroll by 44.8, five end at 240 and scroll by 73.6.
        EXPECT_NEAR(std::max(0.0, bottom - h), scroller.maxVerticalScrollPosition(), 1e-6);
    }
}

TEST_F(FrameTest, AColumnOfIconTabsTallerThanThePanelScrolls) {
    auto& settings = open<SettingsPopup>();
    auto& panel = dynamic_cast<SidePanelIcons&>(*settings.sidePanel());
    // Tabs given in the popup's constructor are not centred or spaced yet, even after validation.
    // Gap and centring appear once the collection changes, as the test above shows.
    EXPECT_EQ(panel.tabBar()->y(), 0) << "installed at once: at the top";
    EXPECT_EQ(panel.tabBarGap(), 0);
    EXPECT_EQ(panel.scroller().maxVerticalScrollPosition(), 0);
    for (const char* type : {"4", "5", "6", "7"}) {
        settings.addSidePanelTabBarItem({.type = type});
    }
    validate();
    // The popup's three tabs and the four new ones stand without gaps: 7 x 48 = 336, less 166.4 of
    // panel, leaves 169.6 to scroll.
    EXPECT_NEAR(panel.scroller().maxVerticalScrollPosition(), 7 * shp(15) - shp(52), 1e-6);
}

TEST_F(FrameTest, SevenTextTabsGiveEightDelimiterLinesOneTabHeightApart) {
    auto& help = open<HelpPopup>();
    auto* panel = dynamic_cast<SidePanelText*>(help.sidePanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->delimiters(), nullptr) << "drawn at the collection's first change";
    // Refreshing the labels changes the collection, and that draws the delimiters.
    help.updateSidePanelLabels();
    validate();
    ASSERT_NE(panel->delimiters(), nullptr);
    // There is one line above each of the seven tabs and one below the last.
    ASSERT_EQ(panel->delimiters()->numChildren(), 8u);
    // A line is a twentieth of a tab's height: 32 / 20 = 1.6 units.
    const double t = shp(10) / 20;
    const auto* first = panel->delimiters()->childAt(0);
    const auto* second = panel->delimiters()->childAt(1);
    EXPECT_NEAR(second->y() - first->y(), shp(10), 1e-9);
    EXPECT_NEAR(first->height(), t, 1e-9);
    EXPECT_NEAR(first->width(), shp(29), 1e-9);
    // The first line lies right above the first tab.
    const double tabTop = panel->tabBar()->y();
    // The line's y is relative to the delimiters' container, so both offsets are added; with the
    // thickness t the sum is the line's lower edge.
    EXPECT_NEAR(panel->delimiters()->y() + first->y() + t, tabTop, 1e-6);
    EXPECT_EQ(panel->tabBar()->tabAt(0)->label(), "About") << "no locale: the key itself";
}

TEST_F(FrameTest, PagesAreMadeOncePerTypeAndReusedWithTheirNewPayload) {
    auto& settings = open<SettingsPopup>();
    w.takeLog();
    settings.showViewByType("account.caption", 1);
    // The page is already current, so this call leaves no line in the log and payload 2 never
    // starts it.
    settings.showViewByType("account.caption", 2);
    settings.showViewByType("media.caption");
    settings.showViewByType("account.caption", 3);
    // A new page is made before the old one stops, and the old one stops before the new one
    // starts. The return to page 1 has no "made" line, since the cached page is started again with
    // payload 3.
    EXPECT_THAT(w.takeLog(), ElementsAre("page1.made 1", "page1.onStart 1", "page2.made -", "page1.onStop",
                                         "page2.onStart -", "page2.onStop", "page1.onStart 3"));
    EXPECT_EQ(settings.cachedCount(), 2u);
    EXPECT_TRUE(settings.compareCurrentView(PageClass::of<LogPage<'1'>>()));
    EXPECT_EQ(settings.title(), "popups.settings.account.caption");
    EXPECT_THROW(settings.showViewByType("missing"), std::invalid_argument);
    // Three tabs allow the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(settings.showViewByIndex(3), std::out_of_range);
    settings.showViewByType("media.caption");
    EXPECT_EQ(dataText(settings.currentView()->data()), "-") << "no payload leaves null data";
}

TEST_F(FrameTest, AClosedPopupWithPagesHasNoCurrentPageAndNoSpinner) {
    auto& settings = open<SettingsPopup>();
    settings.showViewByType("media.caption", 1);
    settings.currentView()->showLoadingBar();
    // A second request must not need a second release: one close of the popup still stops the bar.
    settings.currentView()->showLoadingBar();
    EXPECT_TRUE(settings.isLoadingBarShown());
    ASSERT_NE(settings.loadingBar(), nullptr);
    EXPECT_TRUE(settings.loadingBar()->isRunning());
    w.takeLog();
    pm.closePopup(&settings);
    // Closing into the pool clears the page but neither stops nor disposes it, so the popup keeps
    // it for its next opening.
    EXPECT_THAT(w.takeLog(), ElementsAre("page2.clear", "close SettingsPopup 0"));
    EXPECT_FALSE(settings.isLoadingBarShown());
    EXPECT_FALSE(settings.loadingBar()->isRunning());
    EXPECT_FALSE(settings.compareCurrentView(PageClass::of<LogPage<'2'>>()));

    auto& again = open<SettingsPopup>();
    EXPECT_EQ(&again, &settings) << "from the pool";
    again.showViewByType("media.caption", 2);
    EXPECT_FALSE(again.isLoadingBarShown());
    EXPECT_EQ(dataText(again.currentView()->data()), "2");
    pm.closePopup(&again, true);
    // The page kept from the first opening starts with payload 2 and no "made" line. Closing with
    // true disposes the page too, right after its clear.
    EXPECT_THAT(w.takeLog(), ElementsAre("open SettingsPopup 1", "page2.onStart 2", "page2.clear",
                                         "page2.dispose", "close SettingsPopup 0"));
}

TEST_F(FrameTest, TheSelectedTabAloneCarriesTheSelectedStyleName) {
    auto bar = std::make_unique<CustomSelectedStyleTabBar>();
    bar->setCustomTabStyleName("theme_style_name_tabbar_black_leaf");
    bar->setDefaultTabStyleName("theme_style_name_tabbar_black_leaf_default");
    bar->setSelectedTabStyleName("theme_style_name_tabbar_black_leaf_selected");
    bar->setDataProvider(ui::ListCollection::of<std::string>({"day", "week"}));
    auto& placed = w.world->stage.addChild(std::move(bar));
    validate();
    auto names = [&](std::size_t i) {
        std::string out;
        for (const auto& n : placed.tabAt(i)->styleNames()) {
            // Keeps what follows the last underscore, so
            // "theme_style_name_tabbar_black_leaf_selected" becomes "selected". The name all tabs
            // share ends in "leaf".
            out += n.substr(n.rfind('_') + 1) + " ";
        }
        return out;
    };
    EXPECT_EQ(names(0), "leaf selected ");
    EXPECT_EQ(names(1), "leaf default ");
    // Going back and forth shows that a tab drops its old style name on each change and does not
    // collect them. The names are read without a validation, so they must change at once.
    placed.setSelectedIndex(1);
    placed.setSelectedIndex(0);
    placed.setSelectedIndex(1);
    EXPECT_EQ(names(0), "leaf default ");
    EXPECT_EQ(names(1), "leaf selected ");
    w.world->stage.removeChild(placed);
}

TEST_F(FrameTest, EmptyContentShowsOneLabelWithTheLatestText) {
    struct ListPage : BaseView {
        ListPage() : BaseView(200.7, 100.2) {}
        using BaseView::checkEmptyContent;
    } page;
    // The fractions of the size are cut, not rounded: 200.7 becomes 200.
    EXPECT_EQ(page.explicitWidth(), 200);
    EXPECT_EQ(page.explicitHeight(), 100);
    // A missing list counts as an empty one.
    page.checkEmptyContent(nullptr, "nothing");
    ASSERT_NE(page.emptyContent(), nullptr);
    const auto one = ui::ListCollection::of<int>({1});
    page.checkEmptyContent(one.get(), "nothing");
    EXPECT_EQ(page.emptyContent(), nullptr) << "a list of one item hides it";
    page.showEmptyContent("first");
    page.showEmptyContent("second");
    ASSERT_NE(page.emptyContent(), nullptr);
    EXPECT_EQ(page.emptyContent()->numChildren(), 1u);
    EXPECT_EQ(page.emptyContentLabel()->text(), "second");
    // The notice is the last child, so it is drawn over the rest of the page.
    EXPECT_EQ(page.childAt(page.numChildren() - 1), page.emptyContent());
    page.hideEmptyContent();
    EXPECT_EQ(page.emptyContent(), nullptr);
    // Hiding when nothing is shown must do no harm.
    page.hideEmptyContent();
}

}  // namespace
}  // namespace qx::theme::testing
