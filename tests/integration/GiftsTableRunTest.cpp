// A gift to the whole table through the desktop client over a real broker and a sandbox
// of its own (scenarios gifts-table.json over desktop.json): the player sits at the
// dealer's table, opens the croupier's gift shop, picks a gift and taps send twice; the
// request log and the seated players' gifts, as the table shows them, are the evidence.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "core/locale/ILocaleUtil.h"
#include "fixtures/TestServers.h"
#include "platform/scene/Stage.h"
#include "rewards/service/gifts/GiftsService.h"
#include "rewards/view/gifts/GiftShopViewListItemRenderer.h"
#include "rewards/view/gifts/PopupGiftsShopView.h"
#include "rewards/view/gifts/PopupSendGiftsView.h"
#include "server/connection/IConnectionService.h"
#include "server/session/ServerAuthModel.h"
#include "support/GuiApplication.h"
#include "support/RunTestHelpers.h"
#include "support/SceneDriver.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/screen/ScreenNeighbours.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/rewards/UserGiftItemModel.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr int kGiftsTable = 7001;
constexpr int kRose = 1;

class GiftsTableRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }

    GiftsTableRunTest()
        : broker("gifts-table"),
          sandbox(broker, "gifts-table",
                  {qx::testing::kGiftsTableScenario, qx::testing::kScenarios + "/desktop.json"}) {
        testing::firstLaunchDataHome("gifts-table");
        client =
            std::make_unique<testing::NetworkClient>("localNickName = " + qx::testing::uniqueName("gifts") +
                                                     "\n" + testing::serverOverrides(broker, sandbox));
    }
    ~GiftsTableRunTest() override {
        if (auto connection = injector().tryGetInstance<server::IConnectionService>()) {
            connection->disconnect();
        }
    }

    inject::Injector& injector() { return client->context.context().injector(); }
    std::string said() { return client->console.str() + client->context.logBuffer().localeCache(); }
    std::shared_ptr<theme::PopupManager> popups() { return injector().getInstance<theme::PopupManager>(); }
    std::vector<json> sent(const std::string& operation) const {
        std::vector<json> out;
        for (const json& line : qx::testing::requestsIn(sandbox.log(), operation)) {
            out.push_back(line.value("body", json::object()));
        }
        return out;
    }
    table::PokerGameModelPtr game() {
        return injector().getInstance<table::PokerGameModelWrapper>()->pokerGameModel();
    }
    // The players the table's pushes seated, the player himself left out.
    std::vector<std::shared_ptr<UserBaseModel>> seatedOthers() {
        std::vector<std::shared_ptr<UserBaseModel>> out;
        const auto me = injector().getInstance<UserApplicationModel>()->globalUserId();
        if (const auto table = game()) {
            for (const auto& p : table->pokerPlayers()) {
                if (p->isSitting() && p->globalUserId() != me) {
                    out.push_back(std::dynamic_pointer_cast<UserBaseModel>(p->userModel()));
                }
            }
        }
        return out;
    }
    // A finger's tap at the middle of the node.
    void tap(scene::Node& node) {
        qx::testing::tapOn(client->stage, node, client->runtime.millisecondsSinceStart());
    }
    template <class P>
    P* shown() {
        return dynamic_cast<P*>(popups()->getPopup(theme::PopupClass::of<P>()));
    }
    static int countGift(const UserBaseModel& user, int presentId) {
        const auto& gifts = user.gifts();
        return static_cast<int>(std::count_if(gifts.begin(), gifts.end(), [presentId](const auto& g) {
            return g->presentId() == presentId && g->id() < 0;
        }));
    }

    qx::testing::PrivateBroker broker;
    qx::testing::PrivateSandbox sandbox;
    std::unique_ptr<testing::NetworkClient> client;
};

TEST_F(GiftsTableRunTest, AGiftToTheTableGoesOutOnceAndReachesEverySeatedPlayer) {
    ASSERT_TRUE(testing::tapPlayNow(client->context, client->stage, client->runtime, 60s)) << said();
    // The table's pushes seat the dealer's players.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return seatedOthers().size() >= 2; }, 30s)) << said();
    ASSERT_EQ(game()->tableId(), kGiftsTable);

    // The croupier's gift entry: the shop for the table, without a receiver.
    injector().getInstance<table::scene::IGameScreenPopups>()->showGiftsShop(game()->tableId());
    // The finger taps a control once its popup has opened and nothing covers it.
    qx::testing::SceneDriver finger(client->stage, client->runtime);
    ASSERT_TRUE(finger.tapWhenShown(
        [&]() -> scene::Node* {
            auto* shop = shown<rewards::PopupGiftsShopView>();
            for (std::size_t i = 0; shop && i < shop->list().dataProvider()->length(); ++i) {
                auto* tile =
                    dynamic_cast<rewards::GiftShopViewListItemRenderer*>(shop->list().rendererForIndex(i));
                if (tile && tile->gift() && tile->gift()->presentId() == kRose) {
                    return tile;
                }
            }
            return nullptr;
        },
        10s))
        << "the shop's first tab lists the rose: " << finger.lastMiss();
    rewards::PopupSendGiftsView* popup = nullptr;
    ASSERT_TRUE(finger.tapWhenShown(
        [&]() -> scene::Node* {
            popup = shown<rewards::PopupSendGiftsView>();
            return popup ? &popup->sendButton() : nullptr;
        },
        10s))
        << finger.lastMiss();

    // A double tap while the answer is on its way pays once.
    qx::testing::runLoopUntil([] { return false; }, 100ms);
    tap(popup->sendButton());
    const auto others = seatedOthers();
    ASSERT_TRUE(
        qx::testing::runLoopUntil([&] { return shown<rewards::PopupSendGiftsView>() == nullptr; }, 10s))
        << "the answer \"ok\" closes the popup\n"
        << said();
    qx::testing::runLoopUntil([] { return false; }, 500ms);
    const auto requests = sent("sendSeveralPresent");
    ASSERT_EQ(requests.size(), 1u);
    const auto phrase =
        injector().getInstance<locale::ILocaleUtil>()->getPhrase("common.gifts.giftMessageAllUsers.message1");
    EXPECT_EQ(requests[0], (json{{"gameTableId", kGiftsTable},
                                 {"presentId", kRose},
                                 {"description", phrase},
                                 {"visibilityType", 0}}));
    EXPECT_TRUE(requests[0]["visibilityType"].is_number_integer());

    // Every other seated player holds the local record at once; the player holds none.
    ASSERT_GE(others.size(), 2u);
    for (const auto& other : others) {
        EXPECT_EQ(countGift(*other, kRose), 1) << other->globalUserId();
    }
    EXPECT_EQ(countGift(*injector().getInstance<UserApplicationModel>(), kRose), 0);
    EXPECT_TRUE(shown<rewards::PopupGiftsShopView>() != nullptr) << "the shop stays open below";
}

}  // namespace
}  // namespace qx::app
