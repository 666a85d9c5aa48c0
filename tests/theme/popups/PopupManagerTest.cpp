// The popup manager on a manual runtime: life cycle and events in order (with the count
// of open popups each listener sees), visibility and the layer's order of children.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/inject/Context.h"
#include "platform/inject/Injector.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/MediatorMap.h"
#include "theme/popups/ClearPopupsCommand.h"
#include "theme/popups/IMarketScreen.h"
#include "theme/popups/PopupWorld.h"

namespace qx::theme::testing {

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const PopupClass& A = PopupClass::of<PopupA>();
const PopupClass& B = PopupClass::of<PopupB>();
const PopupClass& C = PopupClass::of<PopupC>();

// Kept apart from the fixture so that table tests can build a new world for each case. The manager
// reference needs w to be constructed first.
struct Scene {
    PopupWorld w;
    PopupManager& pm = *w.manager;
};
struct PopupManagerTest : ::testing::Test, Scene {};

TEST_F(PopupManagerTest, TheTopClassShownAgainReopensTheSameInstanceWithNewData) {
    pm.showPopup(A, 1);
    EXPECT_THAT(w.takeLog(), ElementsAre("A.onCreate", "A.onStart 1", "open A 1"));
    IPopup* first = pm.getPopup(A);
    pm.showPopup(A, 2);
    // The popup is closed fully, down to a count of 0, and then started again. There is no second
    // onCreate, because the instance comes back from the pool.
    EXPECT_THAT(w.takeLog(), ElementsAre("A.onStop", "close A 0", "A.onStart 2", "open A 1"));
    EXPECT_EQ(pm.getPopup(A), first);
    EXPECT_EQ(dataText(first->data()), "2");
    EXPECT_EQ(pm.pool().length(), 0u) << "taken back out of the pool";
    // The layer is listed from bottom to top, and hidden popups stand in brackets.
    EXPECT_EQ(w.layerOrder(), "overlay A");
}

TEST_F(PopupManagerTest, AClassOpenBelowOthersMovesToTheTop) {
    pm.showPopup(A);
    pm.showPopup(B);
    IPopup* a = pm.getPopup(A);
    w.takeLog();
    pm.showPopup(A, 5);
    // B is still open when A closes, hence 1, and A counts again by the time its opening is
    // announced.
    EXPECT_THAT(w.takeLog(), ElementsAre("A.onStop", "close A 1", "A.onStart 5", "open A 2"));
    ASSERT_EQ(pm.popupsCount(), 2u);
    EXPECT_EQ(pm.stack().back(), a);
    // The overlay moves along and lies right under the top popup, covering B.
    EXPECT_EQ(w.layerOrder(), "B overlay A");
}

template <char N>
using P = Fixture<N>;

// The pool holds six popups. The seventh close pushes out the one that has waited longest, which
// is disposed.
TEST_F(PopupManagerTest, SevenClassesClosedInTurnLeaveSixPooledAndTheFirstDisposed) {
    const std::vector<const PopupClass*> classes = {&PopupClass::of<P<'1'>>(), &PopupClass::of<P<'2'>>(),
                                                    &PopupClass::of<P<'3'>>(), &PopupClass::of<P<'4'>>(),
                                                    &PopupClass::of<P<'5'>>(), &PopupClass::of<P<'6'>>(),
                                                    &PopupClass::of<P<'7'>>()};
    std::vector<std::string> disposed;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        pm.showPopup(*classes[i]);
        pm.closePopup(pm.getPopup(*classes[i]));
        for (const auto& line : w.takeLog()) {
            if (line.ends_with(".dispose")) {
                disposed.push_back(line + " at close " + std::to_string(i + 1));
            }
        }
        // The length grows with each close up to 6 and then stays there.
        EXPECT_EQ(pm.pool().length(), std::min<std::size_t>(i + 1, 6));
    }
    EXPECT_THAT(disposed, ElementsAre("1.dispose at close 7"));
    std::string pooled;
    for (std::size_t i = 0; i < pm.pool().length(); ++i) {
        pooled += dynamic_cast<const LogPopup*>(pm.pool().at(i))->popupName();
    }
    // The pool is read from the oldest entry to the newest, so "1" is the one missing.
    EXPECT_EQ(pooled, "234567");
    EXPECT_EQ(w.layerOrder(), "") << "no overlay left alone";
}

struct FakeMarket : IMarketScreen {
    scene::Node* screen = nullptr;
    ViewContainer* layer = nullptr;
    std::unique_ptr<scene::Node> kept;
    void close() override {
        if (screen && screen->parent()) {
            // Removing a child hands over its ownership. Keeping the node here leaves the screen
            // pointer valid, so isShowed() can still ask for its parent after the close.
            kept = layer->removeChild(*screen);
        }
    }
    bool isShowed() const override { return screen && screen->parent(); }
};

struct MassCase {
    const char* name;
    std::function<void(Scene&, FakeMarket&)> act;
    std::size_t open, pooled;
    std::vector<std::string> disposed;
    bool marketShown;
};

// Each case starts with A in the pool, the market screen in the layer and B and C open. So
// closeAll(true) leaves only A pooled, closeAll() pools all three, and clearPool disposes A but
// leaves two open. The command does all of it and closes the market as well.
TEST_F(PopupManagerTest, ClosingEverythingAtOnce) {
    const std::vector<MassCase> cases = {
        {"closeAll(true)",
         [](auto& t, auto&) { t.pm.closeAll(true); },
         0,
         1,
         {"B.dispose", "C.dispose"},
         true},
        {"closeAll()", [](auto& t, auto&) { t.pm.closeAll(); }, 0, 3, {}, true},
        {"clearPool", [](auto& t, auto&) { t.pm.clearPool(); }, 2, 0, {"A.dispose"}, true},
        {"ClearPopupsCommand",
         [](auto& t, auto& market) {
             // The command gets the manager and the market through an injector of its own, mapped
             // to this case's objects.
             inject::Injector injector;
             injector.map<PopupManager>().toValue(t.pm);
             injector.map<IMarketScreen>().toValue(market);
             ClearPopupsCommand(injector).execute();
         },
         0,
         0,
         {"B.dispose", "C.dispose", "A.dispose"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        FakeMarket market;
        market.layer = t.w.layer;
        t.pm.showPopup(A);
        t.pm.closePopup(t.pm.getPopup(A));
        market.screen = &t.w.layer->addChild(std::make_unique<scene::Quad>(10, 10));
        market.screen->setName("market");
        t.pm.showPopup(B);
        t.pm.showPopup(C);
        // Drops the lines of the setup, so that only disposals caused by the case are counted.
        t.w.takeLog();
        c.act(t, market);
        std::vector<std::string> disposed;
        for (const auto& line : t.w.takeLog()) {
            if (line.ends_with(".dispose")) {
                disposed.push_back(line);
            }
        }
        EXPECT_EQ(t.pm.popupsCount(), c.open);
        EXPECT_EQ(t.pm.pool().length(), c.pooled);
        EXPECT_THAT(disposed, ElementsAreArray(c.disposed));
        EXPECT_EQ(market.isShowed(), c.marketShown);
    }
}

struct TouchCase {
    const PopupClass& clazz;
    const char* where;
    bool closes;
};

TEST_F(PopupManagerTest, ATouchThatBeginsCancelsTheTopPopupAsItsModeAllows) {
    const PopupClass& modal = PopupClass::of<ModalPopup>();
    const PopupClass& simple = PopupClass::of<SimplePopup>();
    // A normal popup closes on a touch outside it, a modal one on neither touch and a simple one
    // on both.
    const std::vector<TouchCase> cases = {
        {A, "overlay", true},    {A, "popup", false},       {modal, "overlay", false},
        {modal, "popup", false}, {simple, "overlay", true}, {simple, "popup", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(PopupWorld::shortName(c.clazz)) + " touched on the " + c.where);
        Scene t;
        // B lies below to show that the touch which closes the top popup is not passed on to the
        // next one.
        t.pm.showPopup(B);
        t.pm.showPopup(c.clazz);
        t.w.takeLog();
        // The point (5, 5) is near the stage's corner, outside the centred popup, so it meets the
        // overlay.
        t.w.touch(std::string(c.where) == "overlay" ? scene::Point{5, 5} : t.w.centre());
        const std::string name = PopupWorld::shortName(c.clazz);
        if (c.closes) {
            EXPECT_THAT(t.w.takeLog(),
                        ElementsAre(name + ".onCancel", name + ".onStop", "close " + name + " 1"));
            EXPECT_EQ(t.pm.popupsCount(), 1u) << "one touch closes one popup";
        } else {
            EXPECT_THAT(t.w.takeLog(), ElementsAre());
            EXPECT_EQ(t.pm.popupsCount(), 2u);
        }
    }
}

TEST_F(PopupManagerTest, OneBackKeyCancelsOnlyTheTopPopupEvenAModalOne) {
    pm.showPopup(A);
    pm.showPopup(PopupClass::of<ModalPopup>());
    w.takeLog();
    w.world->runtime.pressBackKey();
    // Being modal holds off touches but not this key. The popup hears onCancel before it is
    // stopped, and the 1 is A, still open.
    EXPECT_THAT(w.takeLog(), ElementsAre("Modal.onCancel", "Modal.onStop", "close Modal 1"));
    w.world->runtime.pressBackKey();
    EXPECT_THAT(w.takeLog(), ElementsAre("A.onCancel", "A.onStop", "close A 0"));
    w.world->runtime.pressBackKey();
    EXPECT_THAT(w.takeLog(), ElementsAre());
}

TEST_F(PopupManagerTest, NoPopupTakesTheBackKeyWhileTheKeysAreStopped) {
    pm.showPopup(A);
    w.takeLog();
    // While propagation is stopped the press is lost, not stored: A closes only on the new press
    // after the flag is cleared.
    w.keys->setStopPropagation(true);
    w.world->runtime.pressBackKey();
    EXPECT_EQ(pm.popupsCount(), 1u);
    w.keys->setStopPropagation(false);
    w.world->runtime.pressBackKey();
    EXPECT_EQ(pm.popupsCount(), 0u);
}

TEST_F(PopupManagerTest, APopupReopenedTakesTheBackKeyAheadOfListenersAddedMeanwhile) {
    pm.showPopup(A);
    int screenHeard = 0;
    w.keys->addEventListener(&screenHeard, [&](KeyboardEvent& e) {
        // A popup that takes the key marks the event as default prevented, so this counts only
        // presses that no popup used.
        if (!e.isDefaultPrevented()) {
            ++screenHeard;
        }
    });
    // Starting again registers the popup's key handling after the screen's listener. It must still
    // be served first, or the screen would count the press that closes A.
    pm.showPopup(A);  // stopped and started again
    w.world->runtime.pressBackKey();
    EXPECT_EQ(pm.popupsCount(), 0u);
    EXPECT_EQ(screenHeard, 0);
    w.world->runtime.pressBackKey();
    EXPECT_EQ(screenHeard, 1) << "with no popup the screen's listener gets the key";
}

TEST_F(PopupManagerTest, HiddenPopupsShowAgainDownToTheFirstThatHidThem) {
    struct Step {
        std::function<void(PopupManager&)> act;
        const char* layer;
    };
    // The third argument of showPopup hides the popups below. Closing C makes the manager walk
    // down from the top: it shows B and stops there, because B hides what lies under it, so A
    // stays in brackets until B closes too.
    const std::vector<Step> steps = {
        {[](auto& m) { m.showPopup(A); }, "overlay A"},
        {[](auto& m) { m.showPopup(B, {}, true); }, "(A) overlay B"},
        {[](auto& m) { m.showPopup(C); }, "(A) B overlay C"},
        {[](auto& m) { m.closePopup(m.getPopup(C)); }, "(A) overlay B"},
        {[](auto& m) { m.closePopup(m.getPopup(B)); }, "overlay A"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].act(pm);
        EXPECT_EQ(w.layerOrder(), steps[i].layer) << "step " << i;
    }
}

TEST_F(PopupManagerTest, CloseAllClosesTheHiddenBottomFirstAndTheTopStaysVisible) {
    pm.showPopup(A);
    pm.showPopup(B, {}, true);
    w.takeLog();
    std::vector<std::string> seen;
    // The layer is recorded inside the listener to catch the state between two closes. A goes
    // first, while B still covers it, so the hidden popup never flashes up.
    pm.addEventListener(PopupManager::CLOSE, [&](events::Event&) { seen.push_back(w.layerOrder()); });
    pm.closeAll();
    EXPECT_THAT(seen, ElementsAre("overlay B", ""));
}

TEST_F(PopupManagerTest, SubclassesCountAsInstancesOfTheirBase) {
    pm.showPopup(PopupClass::of<PopupSubA>());
    EXPECT_TRUE(pm.isPopupShowing(A));
    EXPECT_FALSE(pm.isPopupShowing(PopupClass::of<PopupSubA>()) && pm.isPopupShowing(B));
    EXPECT_NE(pm.getPopup(A), nullptr);
    w.takeLog();
    // Asking for the base class is enough to get the subclass back. The popup logs its own name,
    // SubA, but the opening is announced under the class that was asked for, A.
    pm.showPopup(A, 3);
    // The open subclass closes first; the oldest pooled instance of A is that very popup.
    EXPECT_THAT(w.takeLog(), ElementsAre("SubA.onStop", "close SubA 0", "SubA.onStart 3", "open A 1"));
    pm.showPopup(B);
    // B is closed and SubA stays, since it counts as an A here too.
    pm.leftOnly(A);
    EXPECT_EQ(w.layerOrder(), "overlay SubA");
    pm.closeByClass(A);
    EXPECT_EQ(pm.popupsCount(), 0u);
}

TEST_F(PopupManagerTest, AResizeCentresEveryPopupAndStretchesTheOverlay) {
    pm.showPopup(A);
    auto* a = pm.getPopup(A)->displayObject();
    EXPECT_EQ(a->x(), (568 - 100) / 2.0);
    EXPECT_EQ(a->y(), (320 - 60) / 2.0);
    // The popup grows from 100 x 60 to 200 x 100, yet its position is worked out again only when
    // the stage is resized.
    static_cast<BasePopup*>(a)->setSize(200, 100);
    static_cast<BasePopup*>(a)->validate();
    EXPECT_EQ(a->x(), (568 - 100) / 2.0) << "its own size change does not move it";
    w.world->stage.setViewport(1280, 720);  // 568 x 320 stays... a wider screen:
    // The stage stays 320 units high, so its width is 1600 x 320 / 720 = 711.1, cut to 711. The
    // popup then lands at x = 255.5 and y = 110.
    w.world->stage.setViewport(1600, 720);
    EXPECT_EQ(w.world->stage.stageWidth(), 711);
    EXPECT_EQ(a->x(), (711 - 200) / 2.0);
    EXPECT_EQ(a->y(), (320 - 100) / 2.0);
    EXPECT_EQ(w.layer->overlay().width(), 711);
    EXPECT_EQ(w.layer->overlay().height(), 320);
}

TEST_F(PopupManagerTest, TheOverlayGoesUnderTheMarketScreenAndLeavesWithIt) {
    pm.showPopup(A);
    auto& market = w.layer->addChild(std::make_unique<scene::Quad>(568, 320));
    market.setName("market");
    pm.showPopup(B);
    // With a popup above the market the overlay lies under that popup. Once B is gone the market
    // is on top, and the overlay goes under it and covers A.
    EXPECT_EQ(w.layerOrder(), "A market overlay B");
    pm.closePopup(pm.getPopup(B));
    EXPECT_EQ(w.layerOrder(), "A overlay market");
    pm.closePopup(pm.getPopup(A));
    // The overlay stays with no popup open, because the market still needs it; removing the market
    // takes it away.
    EXPECT_EQ(w.layerOrder(), "overlay market");
    auto kept = w.layer->removeChild(market);
    EXPECT_EQ(w.layerOrder(), "");
}

// The mediator of C closes every other popup when it initialises, as the parallel-launch
// notice does.
class ClosingAllMediator : public inject::Mediator {
public:
    explicit ClosingAllMediator(inject::Injector& injector)
        : inject::Mediator(injector), popups_(injector.getInstance<PopupManager>()) {}
    void initialize() override {
        if (popupLog()) {
            popupLog()->push_back("mediator sees " + std::to_string(popups_->popupsCount()));
        }
        // Runs in the middle of showPopup, when the arriving popup is on the stage but not yet
        // counted among the open ones, so closing everything spares it.
        popups_->closeAll();
    }

private:
    std::shared_ptr<PopupManager> popups_;
};

TEST_F(PopupManagerTest, AMediatorThatClosesAllWhileItsPopupArrivesSeesOnlyTheEarlierOnes) {
    events::EventDispatcher shared;
    inject::Context context(w.world->runtime, shared);
    context.injector().map<PopupManager>().toValue(pm);
    context.mediatorMap().map<PopupC>().toMediator<ClosingAllMediator>();
    context.mediatorMap().observe(w.world->stage);
    pm.showPopup(A);
    pm.showPopup(B);
    w.takeLog();
    pm.showPopup(C);
    // C has started and its mediator runs before "open C" is announced. A and B close in between,
    // so C opens with a count of 1.
    EXPECT_THAT(w.takeLog(), ElementsAre("C.onCreate", "C.onStart -", "mediator sees 2", "A.onStop",
                                         "close A 1", "B.onStop", "close B 0", "open C 1"));
    EXPECT_EQ(w.layerOrder(), "overlay C");
    context.mediatorMap().stopObserving();
}

TEST_F(PopupManagerTest, ACloseListenerMayOpenAPopup) {
    pm.showPopup(A);
    pm.showPopup(B, {}, true);
    w.takeLog();
    bool once = true;
    pm.addEventListener(PopupManager::CLOSE, [&](events::Event&) {
        // Lets the listener open C only for the first close.
        if (std::exchange(once, false)) {
            pm.showPopup(C);
        }
    });
    pm.closePopup(pm.getPopup(B));
    // The listener runs inside closePopup, after B has left the count, so C is created, started
    // and announced before that call returns. A and C make 2.
    EXPECT_THAT(w.takeLog(), ElementsAre("B.onStop", "close B 1", "C.onCreate", "C.onStart -", "open C 2"));
    // The walk after the close shows A again, and C, now on top, stays visible.
    EXPECT_EQ(w.layerOrder(), "A overlay C");
}

TEST_F(PopupManagerTest, APopupThatIsNoSceneObjectIsRefused) {
    struct Bare : IPopup {
        events::EventDispatcher events;
        EventData data_;
        void onCreate() override {}
        void onStart() override {}
        void onStop() override {}
        void onCancel() override {}
        bool hidePrevPopups() const override { return false; }
        void setHidePrevPopups(bool) override {}
        bool isModal() const override { return false; }
        bool isSimple() const override { return false; }
        const EventData& data() const override { return data_; }
        void setData(EventData d) override { data_ = std::move(d); }
        // This null is what gets the popup refused; the other members only satisfy the interface.
        scene::Node* displayObject() override { return nullptr; }
        events::EventDispatcher& popupEvents() override { return events; }
        bool isInstanceOf(const PopupClass& c) const override { return c == PopupClass::of<Bare>(); }
        const PopupClass* popupClass() const override { return nullptr; }
        void setPopupClass(const PopupClass*) override {}
        void dispose() override {}
    };
    EXPECT_THROW(
        {
            try {
                pm.showPopup(PopupClass::of<Bare>());
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "The popup instance must be a display object of the scene");
                // The message is checked inside, and the exception is thrown on so that
                // EXPECT_THROW can check its type.
                throw;
            }
        },
        std::invalid_argument);
    // The refusal comes before the popup is counted, so the manager is left with nothing half
    // open.
    EXPECT_EQ(pm.popupsCount(), 0u);
    pm.closePopup(nullptr);
}

}  // namespace
}  // namespace qx::theme::testing
