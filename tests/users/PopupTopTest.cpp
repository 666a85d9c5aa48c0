/*
 * Drives the mediator of the top players popup with a fake view, fake rows and recorded popups,
 * while the test answers the server requests. Selecting tabs in the fake view sends the change
 * event, the mediator asks for that top, and the rows arrive in the view once the list and its
 * avatars are answered. Row buttons are reached through providers made by the factory that the
 * mediator gives the view. Since a request stays open until it is answered, a test can change tabs
 * in between and check that late replies do no harm.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "base/ApplicationEvent.h"
#include "users/top/PopupTopViewMediator.h"
#include "users/top/UserTopCommands.h"
#include "users/top/UserTopService.h"

namespace qx::users::test {
namespace {

using nlohmann::json;

// The popup's tabs and list as plain state, with a log of what the mediator did.
class FakePopupTopView final : public events::EventDispatcher, public IPopupTopView {
public:
    // Periods are 0 for day, 1 for week and 2 for month.
    int period = 2;  // month, as a newly built view
    // Side 0 is the chips top and side 1 the respects top.
    int side = 0;
    std::vector<std::string> calls;
    std::vector<TopRowRecord> rows;
    bool loading = false;
    // Set by the mediator and not owned here, so it may be used only while the mediator lives.
    ITopRowProviderFactory* factory = nullptr;

    // Joins period and side into the one number sent as topId: month of chips is 2 + 0 * 6 = 2,
    // week of respects 1 + 1 * 6 = 7.
    int currentTopType() const override { return period + side * 6; }
    int topKind() const override { return side * 6; }
    void setTitle(const std::string& title) override { calls.push_back("title " + title); }
    void setItemRendererDataProviderFactory(ITopRowProviderFactory* f) override { factory = f; }
    void setModel(const std::vector<TopRowRecord>& r) override { rows = r; }
    void clearUsersTop() override { rows.clear(); }
    void showList() override { calls.push_back("list"); }
    void hideList() override {}
    void showLoadingBar() override { loading = true; }
    void hideLoadingBar() override { loading = false; }

    // Both fields are set before the event goes out, because the mediator reads the top type from
    // the view while it handles the event.
    void selectTabs(int newPeriod, int newSide) {
        period = newPeriod;
        side = newSide;
        events::Event change{std::string(CHANGE_TOP_TYPE)};
        dispatchEvent(change);
    }
    // What the frame does when the popup stops: rows cleared, the period back to day.
    void stop() {
        rows.clear();
        // Going back to day keeps the side and also sends the change event, so a stop can cause a
        // request for the day top.
        selectTabs(0, side);
    }
    void tap(const char* type) {
        events::Event e{std::string(type)};
        dispatchEvent(e);
    }
};

// Keeps what a provider writes into a row and sends the row's button events back to it.
class FakeRow final : public events::EventDispatcher, public ITopViewListItemRenderer {
public:
    int place = 0;
    std::string gain;
    std::shared_ptr<UserBaseModel> avatar;
    // Starts as true, so a false seen later must have been set by the provider.
    bool messageAndRespect = true;

    void setPlace(int p) override { place = p; }
    void setGain(double g, const std::string& icon) override {
        gain = StringUtil::numberText(g) + " " + icon;
    }
    void setAvatarModel(const std::shared_ptr<UserBaseModel>& user) override { avatar = user; }
    void setMessageAndRespectEnabled(bool enabled) override { messageAndRespect = enabled; }
    void tap(const char* type) {
        events::Event e{std::string(type)};
        dispatchEvent(e);
    }
};

// One object serves as popup manager and market, so a single list shows the order of calls across
// both.
class RecordingPopups final : public IPopupManager, public IMarketView {
public:
    std::vector<std::string> shown;
    void showPopupGiftsShop(const std::shared_ptr<UserBaseModel>& u) override {
        shown.push_back("gifts " + u->globalUserId());
    }
    void showPopupUserProfile(const std::shared_ptr<UserBaseModel>& u) override {
        shown.push_back("profile " + u->globalUserId());
    }
    void closePopupTop() override { shown.push_back("close"); }
    void showExchange(int currency) override { shown.push_back("exchange " + std::to_string(currency)); }
};

class PopupTopTest : public ::testing::Test, public ServerFixture {
protected:
    // Belongs to the fixture, while each mediator is a local of its test; the mediator is
    // therefore gone before the view is.
    FakePopupTopView view;
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();

    PopupTopTest() {
        me()->setGlobalUserId("me");
        injector.map<IPopupManager>().toValue(popups);
        injector.map<IMarketView>().toValue(popups);
        // Without this mapping the event that asks for a top would reach no command and no request
        // would be sent. The guard decides on each event whether the command runs.
        commands.map(ApplicationEvent::GET_USER_TOP)
            .toCommand<GetUserTopCommand>()
            .withGuards<GetUserTopGuard>();
        texts->setStringByTag("popups.topDate.caption", "Top players");
    }
    // Answers the two requests of one top, first the list and then the avatars of everyone in it.
    void answerTop(std::initializer_list<std::pair<const char*, double>> rows) {
        json list = json::array(), avatars = json::array();
        for (const auto& [id, gain] : rows) {
            list.push_back({{"globalUserId", id}, {"gain", gain}});
            avatars.push_back({{"globalUserId", id}, {"nickName", std::string("n") + id}});
        }
        answer(-1, {{"listUsers", list}});
        // An empty list causes no avatar request, so a second answer would go to some other
        // request.
        if (!list.empty()) {
            answer(-1, {{"users", avatars}});
        }
    }
    // Writes each row as place and id, such as "1:a", with places counted from 1 in list order.
    std::vector<std::string> rowIds() const {
        std::vector<std::string> out;
        for (const auto& r : view.rows) {
            out.push_back(std::to_string(r.topIndex) + ":" + r.topUserModel->globalUserId());
        }
        return out;
    }
};

TEST_F(PopupTopTest, OpensOnTheMonthlyChipsTopAndShowsItsRows) {
    PopupTopViewMediator mediator(injector, view);
    mediator.onRegister();
    EXPECT_EQ(view.calls.front(), "title Top players");
    EXPECT_TRUE(view.loading);
    EXPECT_EQ(client.sent.back()->message(), (json{{"topId", 2}}));
    answerTop({{"a", 5}, {"me", 3}});
    EXPECT_FALSE(view.loading);
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"1:a", "2:me"}));
    // The row carries the kind of the top, 0 for chips, and not the full type 2 of the month.
    EXPECT_EQ(view.rows[0].topType, 0);
}

TEST_F(PopupTopTest, AReplyForAnotherTopChangesNothingAndARunningTopKeepsTheLoadingBar) {
    PopupTopViewMediator mediator(injector, view);
    mediator.onRegister();                                               // month of chips, loading
    // The month request has index 0 and is still open; this one gets index 1, which the numbered
    // answers below rely on.
    view.selectTabs(1, 1);                                               // week of respects, loading too
    // This reply is for a top that is no longer selected: it must not fill the rows or hide the
    // bar of the week, but it is kept for the return to the month.
    answer(0, {{"listUsers", {{{"globalUserId", "a"}, {"gain", 5}}}}});  // the month list replies
    answer(-1, {{"users", json::array()}});
    EXPECT_TRUE(view.rows.empty());
    EXPECT_TRUE(view.loading);
    view.selectTabs(2, 0);  // back to the month: cached now, shown at once
    EXPECT_FALSE(view.loading);
    EXPECT_EQ(rowIds(), std::vector<std::string>{"1:a"});
    view.selectTabs(1, 1);  // the week is still running: the bar stays
    EXPECT_TRUE(view.loading);
    // Index 1 is still the week request, as the month's avatar request was sent after it. An empty
    // list ends the loading as well.
    answer(1, {{"listUsers", json::array()}});  // an empty top
    EXPECT_FALSE(view.loading);
    EXPECT_TRUE(view.rows.empty());
}

TEST_F(PopupTopTest, StoppingGoesBackToDayOfTheKindLastShownAndTheExitReleasesTheRows) {
    PopupTopViewMediator mediator(injector, view);
    mediator.onRegister();
    answerTop({{"a", 5}});
    view.selectTabs(1, 1);
    answerTop({{"a", 2}});
    view.tap(IPopupTopView::CLOSE);
    // The side was respects, so the type becomes 0 + 6 = 6, and that top is requested at once.
    view.stop();
    EXPECT_EQ(view.currentTopType(), 6);  // day of respects at the next opening
    EXPECT_EQ(client.sent.back()->message(), (json{{"topId", 6}}));
    EXPECT_EQ(popups->shown, std::vector<std::string>{"close"});
    // The cast is not checked at run time; it relies on the fixture's cache being this class.
    auto& cache = static_cast<UserCacheService&>(users()->cache());
    EXPECT_EQ(cache.retainCount("a"), 2);  // four retains (two rows, two avatar lists), two released
}

TEST_F(PopupTopTest, RowsShowTheEntryAndTheirButtonsActOnItsUser) {
    PopupTopViewMediator mediator(injector, view);
    mediator.onRegister();
    answer(-1,
           {{"listUsers", {{{"globalUserId", "a"}, {"gain", 5}}, {{"globalUserId", "me"}, {"gain", 3}}}}});
    // With the two in the loop, three bad replies end the avatar loading. The rows must be shown
    // all the same.
    answer(-1, {{"bad", true}});  // avatars not loaded
    for (int i = 0; i < 2; ++i) {
        answer(-1, {{"bad", true}});
    }
    ASSERT_EQ(view.rows.size(), 2u);
    FakeRow row, own;
    // Each row gets its own provider, and the renderer is set before the data so that commitData()
    // has a row to write to.
    auto provider = view.factory->createItemRendererDataProvider();
    auto ownProvider = view.factory->createItemRendererDataProvider();
    provider->setRenderer(&row);
    ownProvider->setRenderer(&own);
    provider->commitData(&view.rows[0]);
    ownProvider->commitData(&view.rows[1]);
    EXPECT_EQ(row.place, 1);
    EXPECT_EQ(row.gain, "5 chip_currency");
    EXPECT_TRUE(row.messageAndRespect);
    EXPECT_FALSE(own.messageAndRespect);  // the own row
    EXPECT_EQ(row.avatar, nullptr);       // waits for the avatar data
    // The last request is the one for a, although the own row was committed after it.
    EXPECT_EQ(client.sent.back()->message(), (json{{"strangeUserID", "a"}, {"isSecure", true}}));
    answer(-1, {{"globalUserId", "a"}, {"nickName", "A"}});
    EXPECT_EQ(row.avatar, view.rows[0].topUserModel->userModel());

    std::string chat;
    bus->addEventListener("open_private_chat_popup", [&](events::Event&) { chat = "opened"; });
    row.tap(ITopViewListItemRenderer::SEND_PRIVATE_MESSAGE_TRIGGERED);
    row.tap(ITopViewListItemRenderer::SEND_GIFT_TRIGGERED);
    row.tap(ITopViewListItemRenderer::AVATAR_TRIGGERED);
    row.tap(ITopViewListItemRenderer::SEND_RESPECT_TRIGGERED);  // no respects left: the exchange
    // With respects available the same tap sends the event, and no second exchange is recorded.
    me()->updateAvailableRespectsAmount(2);
    std::string respected;
    bus->addEventListener(UserEvent::SEND_RESPECT, [&](events::Event&) { respected = "sent"; });
    row.tap(ITopViewListItemRenderer::SEND_RESPECT_TRIGGERED);
    EXPECT_EQ(chat, "opened");
    EXPECT_EQ(respected, "sent");
    EXPECT_EQ(popups->shown, (std::vector<std::string>{"gifts a", "profile a", "exchange 6"}));
    // After dispose() the provider no longer listens to the row, so this tap leaves the three
    // recorded calls as they are.
    provider->dispose();
    row.tap(ITopViewListItemRenderer::SEND_GIFT_TRIGGERED);
    EXPECT_EQ(popups->shown.size(), 3u);
}

TEST_F(PopupTopTest, TheSamePlayerInAnotherTopShowsThatTopsGain) {
    PopupTopViewMediator mediator(injector, view);
    mediator.onRegister();
    // The month request from the opening stays unanswered; answerTop() serves the request sent
    // last, which is the one for the day.
    view.selectTabs(0, 0);
    answerTop({{"a", 5}});
    FakeRow row;
    auto provider = view.factory->createItemRendererDataProvider();
    provider->setRenderer(&row);
    provider->commitData(&view.rows[0]);
    view.selectTabs(1, 0);
    answerTop({{"a", 9}});
    // The same provider gets the same player again, but from the week's list. The gain must follow
    // the record and go from 5 to 9; a check on the user alone would keep the old number.
    provider->commitData(&view.rows[0]);
    EXPECT_EQ(row.gain, "9 chip_currency");
}

}  // namespace
}  // namespace qx::users::test
