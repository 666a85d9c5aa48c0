// The top ratings popup on the popup frame, driven by its mediator over the real top service.
#include <gtest/gtest.h>

#include "base/ApplicationEvent.h"
#include "platform/inject/MediatorMap.h"
#include "support/Golden.h"
#include "theme/controls/ButtonWithLabelGroup.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/CustomSelectedStyleTabBar.h"
#include "theme/popups/HeaderPanel.h"
#include "theme/popups/PopupWorld.h"
#include "users/ServerFixture.h"
#include "users/top/PopupTopView.h"
#include "users/top/TopViewListItemRenderer.h"
#include "users/top/UserTopCommands.h"
#include "users/top/UserTopService.h"

namespace qx::users::test {
namespace {

using nlohmann::json;
constexpr const char* kGoldenDir = "tests/users/render/golden";

// Closes the top popup through the frame's manager, as the application's does.
class FramePopups final : public IPopupManager, public IMarketView {
public:
    // Borrowed from the fixture, which owns it through its world and sets it in its constructor.
    // closePopupTop() uses it without a check, so it must be set before a popup can close itself.
    theme::PopupManager* manager = nullptr;
    // One entry per call in the order of the calls, with the kind first and then the player or
    // currency, such as "gifts a" or "exchange 6".
    std::vector<std::string> shown;
    void showPopupGiftsShop(const std::shared_ptr<UserBaseModel>& u) override {
        shown.push_back("gifts " + u->globalUserId());
    }
    void showPopupUserProfile(const std::shared_ptr<UserBaseModel>& u) override {
        shown.push_back("profile " + u->globalUserId());
    }
    void closePopupTop() override {
        manager->closePopup(manager->getPopup(theme::PopupClass::of<PopupTopView>()));
    }
    void showExchange(int currency) override { shown.push_back("exchange " + std::to_string(currency)); }
};

// Members are destroyed in reverse order, so the mediator map goes first, while the dispatcher,
// the popups and the world it works with still exist. The server side lives in the ServerFixture
// base and outlasts them all.
class PopupTopViewTest : public ::testing::Test, public ServerFixture {
protected:
    theme::testing::PopupWorld w{true};
    std::shared_ptr<FramePopups> popups = std::make_shared<FramePopups>();
    events::EventDispatcher shared;
    std::unique_ptr<inject::MediatorMap> mediators;

    PopupTopViewTest() {
        texts->setStringByTag("popups.topDate.caption", "Top players");
        for (const auto& [key, text] :
             std::vector<std::pair<const char*, const char*>>{{"popups.topDate.top0", "Day"},
                                                              {"popups.topDate.top1", "Week"},
                                                              {"popups.topDate.top2", "Month"},
                                                              {"popups.topDate.top3", "Year"},
                                                              {"popups.topDate.messageLabel", "Message"},
                                                              {"popups.topDate.giftLabel", "Gift"},
                                                              {"popups.topDate.respectLabel", "Respect"}}) {
            texts->setStringByTag(key, text);
        }
        // The environment is a local copy, so the locale has to be set before the manager is built
        // from it. The texts belong to the base class and outlive the manager that receives this
        // plain pointer.
        auto environment = w.environment();
        environment.locale = texts.get();
        w.manager = std::make_unique<theme::PopupManager>(environment);
        w.manager->setRoot(w.layer);
        popups->manager = w.manager.get();
        me()->setGlobalUserId("me");
        injector.map<IPopupManager>().toValue(popups);
        injector.map<IMarketView>().toValue(popups);
        commands.map(ApplicationEvent::GET_USER_TOP)
            .toCommand<GetUserTopCommand>()
            .withGuards<GetUserTopGuard>();
        // Each opening gets a new mediator, as in the application.
        injector.map<events::IEventDispatcher>().toValue(shared);
        // The observing starts once every mapping is in place and before a test opens a popup, so
        // that the first view put on the stage already finds its mediator.
        mediators = std::make_unique<inject::MediatorMap>(injector, w.world->runtime);
        mediators->map<PopupTopView>().toMediator<PopupTopViewMediatorBinding>();
        mediators->observe(w.world->stage);
    }
    // Popups are closed while the stage is still observed, so their mediators see the views leave.
    // This body runs before any member or base is destroyed, so a request sent during closing
    // still finds its client.
    ~PopupTopViewTest() override {
        w.manager->closeAll(true);
        mediators->stopObserving();
    }

    // Shows the popup and lays it out, then returns the instance the manager holds. The reference
    // stays usable after closing as long as the pool keeps the view, but not after clearPool().
    PopupTopView& open() {
        w.manager->showPopup(theme::PopupClass::of<PopupTopView>());
        validate();
        return *dynamic_cast<PopupTopView*>(w.manager->getPopup(theme::PopupClass::of<PopupTopView>()));
    }
    // One frame of 16 ms between two layout passes: the first settles what the test changed, the
    // second what the callbacks of that frame changed.
    void validate() {
        w.world->toolkit->validateNow();
        w.world->runtime.advance(16);
        w.world->toolkit->validateNow();
    }
    // Touches the middle of the node, computed from its current size, so the node must have been
    // laid out before. Began and Ended share the same point, which makes it a tap and not a drag.
    void tap(scene::Node& node) {
        const scene::Point at = node.localToGlobal({node.width() / 2, node.height() / 2});
        w.world->stage.processTouch(3, scene::TouchPhase::Began, at, 0);
        w.world->stage.processTouch(3, scene::TouchPhase::Ended, at, 10);
    }
    // The top's reply and the nicknames of its players.
    void answerTop(std::initializer_list<std::pair<const char*, double>> rows) {
        // Both start as arrays, because a default json value is null and an empty top would then
        // be sent as null instead of an empty list.
        json list = json::array(), avatars = json::array();
        for (const auto& [id, gain] : rows) {
            list.push_back({{"globalUserId", id}, {"gain", gain}});
            avatars.push_back(
                {{"globalUserId", id}, {"nickName", std::string("Player ") + id}, {"pokerLevel", 12}});
        }
        answer(-1, {{"listUsers", list}});
        // Nicknames are answered in a second reply, after the list. An empty top has no players to
        // name, so it gets the first reply only.
        if (!list.empty()) {
            answer(-1, {{"users", avatars}});
        }
    }
    // Reads the newest request, so at least one must have been sent. A request without a topId
    // gives -1, which equals none of the expected tops.
    int lastTopId() const { return client.sent.back()->message().value("topId", -1); }
    // Null when the list has no renderer for that index or one of another type, so the tests check
    // the result before using it.
    TopViewListItemRenderer* row(PopupTopView& view, std::size_t index) {
        auto* renderer = view.list().rendererForIndex(index);
        return dynamic_cast<TopViewListItemRenderer*>(renderer);
    }
};

// The list stays hidden behind the loading bar until the reply arrives. The second player has the
// id the fixture gave to the current user, so that row offers neither message nor respect, while a
// gift stays possible. Places count from 1, so index 0 shows "1".
TEST_F(PopupTopViewTest, OpensOnTheMonthlyChipsTopAndFillsARowPerPlayer) {
    auto& view = open();
    EXPECT_EQ(view.title(), "Top players");
    EXPECT_EQ(lastTopId(), 2);
    EXPECT_TRUE(view.isLoadingBarShown());
    EXPECT_FALSE(view.list().visible());
    answerTop({{"a", 1500}, {"me", 900}});
    validate();
    EXPECT_FALSE(view.isLoadingBarShown());
    ASSERT_TRUE(view.list().visible());
    auto* first = row(view, 0);
    auto* own = row(view, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(first->placeText(), "1");
    EXPECT_EQ(own->placeText(), "2");
    EXPECT_EQ(first->gain().iconType(), "chip_currency");
    EXPECT_TRUE(first->messageGroup().button().isEnabled());
    EXPECT_FALSE(own->messageGroup().button().isEnabled());
    EXPECT_FALSE(own->respectGroup().button().isEnabled());
    EXPECT_TRUE(own->giftGroup().button().isEnabled());
}

TEST_F(PopupTopViewTest, EachTabChangeRequestsItsTopOnce) {
    auto& view = open();
    struct Case {
        const char* tap;
        int index;
        int topId;
    };
    // The cases build on each other, so their order matters. The expected id is the period plus 6
    // for the second side: from month chips (2), period 1 gives 1, side 1 gives 1 + 6 = 7, period
    // 3 gives 3 + 6 = 9, side 0 gives 3 and period 0 gives 0.
    const Case cases[] = {
        {"period", 1, 1}, {"side", 1, 7}, {"period", 3, 9}, {"side", 0, 3}, {"period", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tap) + " " + std::to_string(c.index));
        const std::size_t before = client.sent.size();
        ui::TabBar& bar = std::string(c.tap) == "period" ? static_cast<ui::TabBar&>(view.periodBar())
                                                         : *view.sidePanel()->tabBar();
        tap(*bar.tabAt(static_cast<std::size_t>(c.index)));
        validate();
        EXPECT_EQ(view.currentTopType(), c.topId);
        // Exactly one more request than before the tap: a change that asked twice, once from the
        // bar and once from the view, would fail here.
        ASSERT_EQ(client.sent.size(), before + 1);
        EXPECT_EQ(lastTopId(), c.topId);
    }
}

// The only row belongs to "a", who is not the current user, so its buttons react. The gift shop,
// profile and exchange all end in the same log, which also proves their order.
TEST_F(PopupTopViewTest, RowButtonsActOnTheirPlayer) {
    auto& view = open();
    answerTop({{"a", 1500}});
    validate();
    auto* first = row(view, 0);
    ASSERT_NE(first, nullptr);
    tap(first->giftGroup().button());
    tap(first->avatar());
    tap(first->respectGroup().button());  // no respects left: the exchange instead
    EXPECT_EQ(popups->shown, (std::vector<std::string>{"gifts a", "profile a", "exchange 6"}));
}

// Player and place are equal in both replies and only the gain differs, 100 and then 700. A row
// that refreshed only on a new player or a new index would still show 100.
TEST_F(PopupTopViewTest, APlayerAtTheSamePlaceShowsTheGainOfTheTopSwitchedTo) {
    auto& view = open();
    tap(*view.periodBar().tabAt(0));
    answerTop({{"a", 100}});
    validate();
    tap(*view.periodBar().tabAt(1));
    answerTop({{"a", 700}});
    validate();
    auto* first = row(view, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gain().label().text(), "700");
    EXPECT_EQ(first->nickNameText(), "Player a");
}

// Closing resets the period but keeps the side: week respects is 1 + 6 = 7, and day respects is 0
// + 6 = 6. The closed view waits in the pool, which is why its rows can still be read and why the
// next opening finds it on 6.
TEST_F(PopupTopViewTest, ClosingFromWeeklyRespectsReopensOnDailyRespectsAndANewViewOnMonthlyChips) {
    auto& view = open();
    answerTop({{"a", 1500}});
    tap(*view.sidePanel()->tabBar()->tabAt(1));
    tap(*view.periodBar().tabAt(1));
    validate();
    EXPECT_EQ(view.currentTopType(), 7);
    tap(view.header().exitButton());
    EXPECT_EQ(w.manager->popupsCount(), 0u);
    EXPECT_EQ(lastTopId(), 6) << "the day top is asked for while the popup stops";
    EXPECT_TRUE(view.rows().empty());

    auto& again = open();
    EXPECT_EQ(&again, &view) << "from the pool";
    EXPECT_EQ(again.currentTopType(), 6);
    w.manager->closeAll(true);
    // With the pool emptied the next opening has to build a view, which starts on 2 again. Neither
    // earlier reference may be used from here on.
    w.manager->clearPool();
    EXPECT_EQ(open().currentTopType(), 2);
}

TEST_F(PopupTopViewTest, Pictures) {
    struct Case {
        const char* name;
        int period;
        int side;
    };
    const Case cases[] = {{"popup_top_chips_month", 2, 0}, {"popup_top_respects_week_own_row", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& view = open();
        if (c.side != 0) {
            tap(*view.sidePanel()->tabBar()->tabAt(static_cast<std::size_t>(c.side)));
        }
        // A new view already stands on period 2 and side 0, so only a differing tab is tapped. The
        // month picture therefore needs no tap at all.
        if (c.period != 2) {
            tap(*view.periodBar().tabAt(static_cast<std::size_t>(c.period)));
        }
        validate();
        if (c.side == 0) {
            answerTop({{"a", 1250000}, {"b", 830500}, {"c", 412000}, {"d", 9000}});
        } else {
            answerTop({{"x", 340}, {"me", 215}, {"y", 120}});
        }
        // Thirty rounds of 16 ms move the clock on by 480 ms, so that short transitions have ended
        // before the picture is taken.
        for (int i = 0; i < 30; ++i) {
            validate();
        }
        qx::testing::expectMatchesGolden(w.world->snapshot(), kGoldenDir, c.name);
        w.manager->closeAll(true);
        // Without this the second case would get the first view back from the pool, with the tabs
        // as they were left, instead of a fresh one.
        w.manager->clearPool();
    }
}

}  // namespace
}  // namespace qx::users::test
