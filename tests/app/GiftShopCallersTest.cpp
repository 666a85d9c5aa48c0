// The gift shop's openers and the daily popup's push set-up as the desktop run wires
// them: a seat's menu, the croupier and the profile's pages (with the top ratings) each
// open the shop with their data over the popups before it, which hide meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "notifications/service/push/PushNotificationsService.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/view/gifts/PopupGiftsShopViewMediator.h"
#include "support/NoServerClient.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"
#include "users/top/PopupTopView.h"

namespace qx::app {
namespace {

namespace ts = table::scene;

class GiftShopCallersTest : public testing::NoServerLobbyTest {
protected:
    // With a provider whose requests go nowhere (the shop asks nothing) and pictures that
    // never come.
    void SetUp() override {
        NoServerLobbyTest::SetUp();
        mapQuietProviders();
        mapTopServiceWithoutServer();
    }
};

TEST_F(GiftShopCallersTest, EachCallerOpensTheShopWithItsDataOverHiddenPopups) {
    const auto ana = injector().getInstance<UserService>()->getOrCreateUserBaseModel("gs-ana");
    ana->setNickName("Ana");
    struct Case {
        const char* name;
        std::function<void()> open;
        std::shared_ptr<UserBaseModel> user;
        int tableId;
    };
    for (const Case& c :
         {Case{"a seat's menu", [&] { injector().getInstance<ts::ISeatPopups>()->showGiftsShop(ana); }, ana,
               0},
          Case{"the croupier", [&] { injector().getInstance<ts::IGameScreenPopups>()->showGiftsShop(7001); },
               nullptr, 7001},
          Case{"a profile page", [&] { injector().getInstance<IPopupManager>()->showPopupGiftsShop(ana); },
               ana, 0}}) {
        SCOPED_TRACE(c.name);
        popups()->showPopup(theme::PopupClass::of<PopupTopView>());
        runtime.advance(100);
        c.open();
        runtime.advance(100);
        auto* shop = popups()->getPopup(theme::PopupClass::of<rewards::PopupGiftsShopView>());
        ASSERT_NE(shop, nullptr) << console.str();
        const auto* data = shop->data().get<rewards::GiftsShopData>();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->user, c.user);
        EXPECT_EQ(data->tableId, c.tableId);
        EXPECT_FALSE(popups()->getPopup(theme::PopupClass::of<PopupTopView>())->displayObject()->visible());
        popups()->closeAll();
        runtime.advance(100);
    }
}

TEST_F(GiftShopCallersTest, TheDailyPopupsPushSetUpRunsTheNotificationsSetUp) {
    const auto service = injector().getInstance<notifications::PushNotificationsService>();
    const auto before = service->runningCount();
    injector().getInstance<rewards::IPushNotificationsService>()->init();
    EXPECT_EQ(service->runningCount(), before + 1);
}

}  // namespace
}  // namespace qx::app
