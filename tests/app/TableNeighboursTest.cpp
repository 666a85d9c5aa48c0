// What the table asks of the other features, as the desktop run wires it: the seat's
// profile popup and the market's exchange page (the chat's too), the drawer's and the
// screen's popups, and the hand flow's calls reaching the session and the table video.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lobby/view/help/PopupHelpView.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "platform/net/FakeTcpSocket.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "server/providers/AuthProvider.h"
#include "server/providers/UserProvider.h"
#include "support/NoServerClient.h"
#include "support/NoServerDoubles.h"
#include "table/model/TableFixture.h"
#include "table/model/flow/TableServices.h"
#include "table/scene/panel/IGameSidePanelActions.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "table/scene/seat/SeatPopups.h"
#include "table/session/criteria/TableCriteria.h"
#include "table/session/leave/DeactivateGameListener.h"
#include "table/session/popups/PopupRebuyView.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/view/exitTourney/PopupExitTourneyView.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"
#include "video/service/TableVideoService.h"

namespace qx::app {
namespace {

namespace ts = table::scene;

// Keeps the currency ids in call order, so comparing the whole vector catches a missing call, an
// extra one and a wrong currency alike.
struct RecordingMarket final : qx::IMarketView {
    void showExchange(int currencyId) override { exchanges.push_back(currencyId); }
    std::vector<int> exchanges;
};

// Counts the statistics requests and drops the responder, so a request never gets an answer and
// the count is the only trace it leaves.
struct StatisticsAsked final : testing::NoServerUserInfo {
    using NoServerUserInfo::NoServerUserInfo;
    void getUserStatistics(std::shared_ptr<server::IResponder>, double) override { ++asked; }
    int asked = 0;
};

class TableNeighboursTest : public testing::NoServerLobbyTest {
protected:
    // With providers whose requests go nowhere.
    void SetUp() override {
        NoServerLobbyTest::SetUp();
        mapQuietProviders();
        injector().map<server::IAuthProvider>().toValue(std::make_shared<server::AuthProvider>(runtime));
        injector().map<server::IUserProvider>().toValue(std::make_shared<server::UserProvider>(runtime));
        // Code that asks for a socket gets one from the fake factory, so these tests open no
        // network connection.
        injector().map<net::ITcpSocketFactory>().toValue(std::make_shared<net::FakeTcpSocketFactory>());
    }
    // A plain substring search over what the log buffer holds at the moment of the call, which is
    // why the tests ask it last, after the steps that could have logged the text.
    bool logged(const std::string& text) const {
        return context->logBuffer().localeCache().find(text) != std::string::npos;
    }
};

TEST_F(TableNeighboursTest, ASeatsProfileOpensTheProfilePopupOnThePlayer) {
    const auto ana = injector().getInstance<UserService>()->getOrCreateUserBaseModel("tn-ana");
    ana->setNickName("Ana");
    // The run's seat popups and the table's own class under them.
    ts::SeatPopups tables(injector());
    // Both ways to the popups take the same steps: the instance mapped for ISeatPopups and a
    // SeatPopups built directly over the same injector. The cast gives both list elements one
    // pointer type, which the braced list needs.
    for (ts::ISeatPopups* seat :
         {injector().getInstance<ts::ISeatPopups>().get(), static_cast<ts::ISeatPopups*>(&tables)}) {
        seat->showUserProfile(ana);
        // The runtime is driven by hand, so the popup gets its 100 ms to open here, before the
        // manager is asked for it.
        runtime.advance(100);
        auto* popup = popups()->getPopup(theme::PopupClass::of<profile::PopupUserProfile>());
        // Stops the test on null because the next lines read through the pointer; the captured
        // console text goes into the failure message.
        ASSERT_NE(popup, nullptr) << console.str();
        const auto* data = popup->data().get<profile::UserProfilePopupData>();
        ASSERT_NE(data, nullptr);
        // Compares pointers, not names: the popup has to hold the very model the user service
        // made.
        EXPECT_EQ(data->user, ana);
        // Closed before the second pass, which would otherwise find the popup left over from the
        // first and pass without opening its own.
        popups()->closeAll();
        runtime.advance(100);
    }
    EXPECT_FALSE(logged("no popup for"));
}

TEST_F(TableNeighboursTest, EveryPopupTheDrawerAndTheScreenNameOpensItsOwnPopup) {
    struct Case {
        const char* name;
        std::function<void()> open;
        const theme::PopupClass& popup;
    };
    // Looks the actions up again at each call, so building the list of cases resolves nothing and
    // each case asks the injector only when it is opened.
    auto actions = [this] { return injector().getInstance<ts::IGameSidePanelActions>(); };
    for (const Case& c : {
             Case{"rebuy", [&] { actions()->showPopup(ts::IGameSidePanelActions::POPUP_REBUY); },
                  theme::PopupClass::of<table::PopupRebuyView>()},
             Case{"settings", [&] { actions()->showPopup(ts::IGameSidePanelActions::POPUP_SETTINGS); },
                  theme::PopupClass::of<lobby::PopupSettingsView>()},
             Case{"tourney exit",
                  [&] { actions()->showPopup(ts::IGameSidePanelActions::POPUP_EXIT_TOURNEY); },
                  theme::PopupClass::of<tourney::PopupExitTourneyView>()},
             Case{"help", [&] { injector().getInstance<ts::IGameScreenPopups>()->showHelp("rules"); },
                  theme::PopupClass::of<lobby::PopupHelpView>()},
         }) {
        // Adds the case's name to failures inside the loop body, since the four cases share the
        // same check.
        SCOPED_TRACE(c.name);
        c.open();
        runtime.advance(100);
        // A missing popup is noted without leaving the loop, so closeAll() still runs and the
        // remaining cases are still tried.
        EXPECT_NE(popups()->getPopup(c.popup), nullptr) << console.str();
        popups()->closeAll();
        runtime.advance(100);
    }
    EXPECT_FALSE(logged("no popup for"));
}

TEST_F(TableNeighboursTest, TheSeatsAndTheChatsExchangeOpenTheMarketsExchangeOnTheCurrency) {
    auto market = std::make_shared<RecordingMarket>();
    // Replaces the run's market before the popups are asked to show it, so all three calls below
    // end in the recorder.
    injector().remap<qx::IMarketView>().toValue(market);
    ts::SeatPopups tables(injector());
    injector().getInstance<ts::ISeatPopups>()->showMarket(ts::ISeatPopups::MARKET_EXCHANGE,
                                                          ts::ISeatPopups::EXCHANGE_RESPECTS);
    // The other two calls use currencies 2 and 3, so the expected list shows which path each entry
    // came from: the mapped seat popups, the table's own class, then the market view itself.
    tables.showMarket(ts::ISeatPopups::MARKET_EXCHANGE, 2);
    injector().getInstance<qx::IMarketView>()->showExchange(3);
    EXPECT_EQ(market->exchanges, (std::vector<int>{ts::ISeatPopups::EXCHANGE_RESPECTS, 2, 3}));
}

TEST_F(TableNeighboursTest, TheHandFlowsCallsReachTheSessionAndTheTableVideo) {
    auto userInfo = std::make_shared<StatisticsAsked>(injector());
    // Remapped before the hand flow is looked up, so the flow cannot have been built over the
    // service that was mapped earlier.
    injector().remap<server::IUserInfoService>().toValue(userInfo);
    table::test::TableFixture t;
    t.table->isVideo = true;
    const auto flow = injector().getInstance<table::IHandFlowServices>();

    flow->getUserStatistics();
    EXPECT_EQ(userInfo->asked, 1);
    flow->prepareVideoService(t.model);
    EXPECT_EQ(injector().getInstance<video::TableVideoService>()->game(), t.model);
    flow->startDeactivateWatch(5);
    // isCounting() is read from the concrete listener, so the interface's instance is cast down; a
    // mapping to another class gives null and stops the test at the next check.
    const auto watch = std::dynamic_pointer_cast<table::DeactivateGameListener>(
        injector().getInstance<table::IDeactivateGameListener>());
    ASSERT_NE(watch, nullptr);
    // Armed: it counts once the application is in the background.
    runtime.setActive(false);
    EXPECT_TRUE(watch->isCounting());
    runtime.setActive(true);
    // The watch is stopped after the application is active again, so it is not left armed when the
    // fixture is taken down.
    watch->stop();
    EXPECT_FALSE(logged("hand flow call without an owner"));
}

}  // namespace
}  // namespace qx::app
