// The rewards through a whole start-up of the desktop client over a real broker and a
// sandbox of its own (scenario rewards.json): the request log is the evidence.
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "core/events/EventDataOf.h"
#include "fixtures/BrokerClient.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/model/bonus/BonusEvent.h"
#include "rewards/model/respects/RespectRecords.h"
#include "rewards/service/bonus/BonusService.h"
#include "rewards/service/respects/RespectsService.h"
#include "server/session/ServerAuthModel.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/RunTestHelpers.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/rewards/AchievementsBundle.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserGiftItemModel.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

using qx::testing::indexIn;
using qx::testing::kScenarios;
using qx::testing::operationNames;
using qx::testing::requestsIn;

// The notifications the pushes add, by kind.
class NotedNotifications final : public rewards::IRewardsNotifications {
public:
    // The overrides drop their arguments and record just a fixed string, so the test can tell
    // which notifications were raised without knowing anything about the models behind them.
    void addGiftReceived(const std::shared_ptr<UserBaseModel>&,
                         const std::shared_ptr<UserGiftItemModel>&) override {
        kinds.push_back("NotificationGiftReceived");
    }
    void addRespectReceived(const std::shared_ptr<UserBaseModel>&,
                            const rewards::GameRespectsContract&) override {
        kinds.push_back("NotificationRespectReceived");
    }
    void addNewAchievement(const std::shared_ptr<AchievementModel>&) override {
        kinds.push_back("NotificationNewAchievement");
    }
    void addNewLevel(const std::shared_ptr<const rewards::LevelConfigModel>&) override {
        kinds.push_back("NotificationNewLevel");
    }
    void addOnCollectionItem(const std::shared_ptr<CollectionItemModel>&) override {
        kinds.push_back("NotificationOnCollectionItem");
    }
    void addOnCollectionFull(const std::shared_ptr<CollectionModel>&) override {
        kinds.push_back("NotificationOnCollectionFull");
    }
    // Kept in the order the calls arrive, duplicates included. The test waits on its size and then
    // compares the contents, so a notification raised twice shows up as an extra element.
    std::vector<std::string> kinds;
};

// The fixture carries no state from test to test: each test builds its own broker, sandbox and
// client. Only the GUI application is shared, made ready once for the suite before the first
// client needs a Qt event loop.
class RewardsRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }
};

TEST_F(RewardsRunTest, TheStartUpLoadsTheConfigurationsInOrderThenTheBonusAndTheAwardsArrive) {
    // Locals are destroyed in reverse order, so the client declared further down goes first, then
    // the sandbox, then the broker. Declaring the broker later would take it away under a running
    // client.
    qx::testing::PrivateBroker broker("rewards");
    qx::testing::PrivateSandbox sandbox(broker, "rewards",
                                        {kScenarios + "/rewards.json", kScenarios + "/desktop.json"});
    // A fresh name for each run, passed to the client as its localNickName property. The newline
    // after it matters, since the server overrides that follow are further lines of the same text.
    const std::string socialId = qx::testing::uniqueName("rewards");
    const std::string overrides =
        "localNickName = " + socialId + "\n" + testing::serverOverrides(broker, sandbox);
    testing::firstLaunchDataHome("rewards-run");
    runtime::QtRuntime runtime;
    scene::Stage stage;
    FixedScreen screen(1280, 720);
    std::ostringstream console;
    // Shared on purpose: the injector is given this same object below, and the test keeps its
    // pointer so that it can read the recorded kinds while the client runs.
    auto notes = std::make_shared<NotedNotifications>();
    // Sockets and HTTP are the real Qt ones, as the test is about traffic over a broker; the URL
    // opener is the recording kind from the test support.
    const ServerPlatform platform{
        std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
        std::make_shared<sdk::QtNetworkInformation>(runtime), std::make_shared<sdk::RecordingUrlOpener>()};
    ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
    // The order counts: the normal wiring is mapped first and then the notifications are remapped
    // to the recorder. The lambda captures platform and notes by reference, which holds because
    // both are declared before the context and so outlive it.
    options.server = [&](inject::Injector& injector) {
        mapServerWiring(injector, platform);
        injector.remap<rewards::IRewardsNotifications>().toValue(notes);
    };
    ApplicationContext context(runtime, stage, &screen, console, std::move(options));
    testing::tapLocalRealmOnEachPanel(context.dispatcher(), runtime);
    std::vector<std::string> events;
    // Both outcomes are recorded, so a failed start-up ends the wait below at once and prints its
    // log, instead of running into the 60 s limit.
    for (const char* type : {ApplicationEvent::INIT_APPLICATION_ERROR, ApplicationEvent::CREATE_LOBBY}) {
        context.dispatcher().addEventListener(type, [&](events::Event& e) { events.push_back(e.type()); });
    }
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !events.empty(); }, 60s)) << console.str();
    ASSERT_EQ(events.front(), ApplicationEvent::CREATE_LOBBY) << context.logBuffer().localeCache();

    auto& injector = context.context().injector();
    // The reply queue tells this client's requests apart in the sandbox's log. It is read after
    // the lobby event, once the start-up has gone through the sign-in.
    const std::string queue = injector.getInstance<server::ServerAuthModel>()->replyQueue();
    // The requests of this client: operation, and the body where it names something.
    const auto requests = [&] {
        std::vector<std::string> out;
        for (const json& line : qx::testing::requestsFrom(queue, sandbox.log())) {
            std::string entry = line.value("operation", "");
            const json body = line.value("body", json::object());
            // Appends the value to the operation name: a getWheelOfFortunePrizes request whose
            // body has type FREE becomes "getWheelOfFortunePrizes FREE", while a body with neither
            // key leaves the bare name. A value that isn't a string would throw here.
            for (const char* key : {"type", "bonusName"}) {
                if (body.contains(key)) {
                    entry += " " + body.at(key).get<std::string>();
                }
            }
            out.push_back(entry);
        }
        return out;
    };
    // This is the last entry of the expected order further down, so once it is in the log a single
    // snapshot is enough for the checks on presence and order.
    ASSERT_TRUE(
        qx::testing::runLoopUntil([&] { return indexIn(requests(), "getBonusConfig DAILY") >= 0; }, 10s))
        << ::testing::PrintToString(requests());
    const auto seen = requests();
    // The configurations ask together (the broker orders requests to different providers as
    // it will), all before the user's data; the wheel's lists one after another.
    for (const char* config : {"getPresentsConfig", "getCollectionsConfig", "getAchievementsConfig",
                               "getLevelsConfig", "getTableBlindes", "getRespectStarConfig"}) {
        // Presence is checked first because a negative index stands for "not found" here, and a
        // negative number would pass the "less than" check that follows.
        EXPECT_GE(indexIn(seen, config), 0) << config;
        EXPECT_LT(indexIn(seen, config), indexIn(seen, "getUserCurrencies"))
            << config << " before getUserCurrencies: " << ::testing::PrintToString(seen);
    }
    const std::vector<std::string> order = {"getWheelOfFortunePrizes FREE",
                                            "getWheelOfFortunePrizes PAY",
                                            "getWheelOfFortunePrizes VIP",
                                            "getUserCurrencies",
                                            "getUserAchievements",
                                            "getUserCollections",
                                            "getUserRespects",
                                            "getAvailableRespects",
                                            "getBonusConfig DAILY"};
    // Starts at 1 because each entry is compared with the one before it. Nine names give eight
    // comparisons, and together these fix the order of the whole list; other requests may lie in
    // between.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(indexIn(seen, order[i - 1]), indexIn(seen, order[i]))
            << order[i - 1] << " before " << order[i] << ": " << ::testing::PrintToString(seen);
    }

    // The pushes after the user-data step reach the queue once each.
    const auto pushes = [&] {
        std::vector<std::string> out;
        for (const json& line : sandbox.log()) {
            // A search limited to position 0, in other words a "starts with" test. Lines without a
            // kind read as the empty string and are skipped. The result serves only the failure
            // message below.
            if (line.value("kind", "").rfind("push", 0) == 0) {
                out.push_back(line.dump());
            }
        }
        return out;
    };
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return notes->kinds.size() >= 6; }, 10s))
        << ::testing::PrintToString(notes->kinds) << ::testing::PrintToString(pushes())
        << context.logBuffer().localeCache();
    // The condition is never true, so the loop simply runs for half a second more. A push handled
    // twice would add a seventh entry in that time and fail the exact match that follows.
    qx::testing::runLoopUntil([] { return false; }, 500ms);
    EXPECT_THAT(notes->kinds, ::testing::UnorderedElementsAre(
                                  "NotificationGiftReceived", "NotificationNewAchievement",
                                  "NotificationNewLevel", "NotificationOnCollectionItem",
                                  "NotificationOnCollectionFull", "NotificationRespectReceived"));
    auto me = injector.getInstance<UserApplicationModel>();
    // Read after the pause, so that what the pushes change in the user's model has had time to
    // arrive.
    EXPECT_EQ(me->availableRespectsAmount(), 4);
    EXPECT_EQ(me->respectsAmount(), 51);
    EXPECT_EQ(me->pokerLevel(), 3);

    // The day-3 bonus is due; collecting it asks once and moves the last collection.
    auto daily = injector.getInstance<rewards::BonusService>()->dailyBonus();
    // Stops the test here if there is no daily bonus, since the lines below dereference it.
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->currentDay(), 3);
    ASSERT_TRUE(daily->isBonusAvailable());
    bool collected = false;
    // Attached before collectBonus is called, so the event can't be missed however soon it comes.
    daily->addEventListener(rewards::BonusEvent::ON_BONUS_COLLECTED,
                            [&](events::Event&) { collected = true; });
    daily->collectBonus();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return collected; }, 10s));
    // It was true before the collection, so this shows that the model itself changed and not
    // merely that an event was sent.
    EXPECT_FALSE(daily->isBonusAvailable());
    EXPECT_EQ(indexIn(requests(), "collectBonus DAILY") >= 0, true);

    // A free spin of the wheel.
    std::optional<int> sector;
    context.dispatcher().addEventListener(rewards::BonusEvent::ON_WHEEL_SPIN_RESULT, [&](events::Event& e) {
        // An event carrying other data gives a null pointer and leaves sector empty, in which case
        // the wait below runs out and the test fails.
        if (const auto* r = dataOf<rewards::WheelSpinResultData>(e)) {
            sector = r->sectorId;
        }
    });
    // The spin is asked for by an event on the dispatcher, not by a call to a service, and its
    // result comes back the same way.
    context.dispatcher().dispatchEventClassWith<rewards::BonusEvent>(rewards::BonusEvent::ON_WHEEL_SPIN,
                                                                     rewards::WheelSpinData{"FREE"});
    // Must hold before the next line, because reading an empty optional is undefined.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return sector.has_value(); }, 10s));
    EXPECT_EQ(*sector, 4);
    // A new snapshot at the very end, counted for exactly one of each, so that a request sent
    // twice at any point of the run is caught.
    const auto after = requests();
    EXPECT_EQ(std::count(after.begin(), after.end(), "wheelSpin FREE"), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "collectBonus DAILY"), 1);
}

TEST_F(RewardsRunTest, ARestartAfterTheLevelsFailedThriceLoadsOnlyWhatIsStillMissing) {
    qx::testing::PrivateBroker broker("rewards-restart");
    // The same two scenarios as in the test above, with the one for the failing levels listed
    // ahead of them.
    qx::testing::PrivateSandbox sandbox(broker, "rewards-restart",
                                        {kScenarios + "/rewards-levels-failing.json",
                                         kScenarios + "/rewards.json", kScenarios + "/desktop.json"});
    const std::string socialId = qx::testing::uniqueName("rewards-restart");
    const std::string overrides =
        "localNickName = " + socialId + "\n" + testing::serverOverrides(broker, sandbox);
    testing::firstLaunchDataHome("rewards-restart");
    testing::NetworkClient client(overrides);
    // References into the client object, so they are valid only as long as it lives.
    auto& console = client.console;
    auto& context = client.context;
    std::vector<std::string> events;
    for (const char* type : {ApplicationEvent::INIT_APPLICATION_ERROR, ApplicationEvent::CREATE_LOBBY}) {
        context.dispatcher().addEventListener(type, [&](events::Event& e) { events.push_back(e.type()); });
    }
    // Not filtered by reply queue as in the test above: this sandbox is private and serves one
    // client, so the whole log can be counted.
    const auto operations = [&] { return operationNames(requestsIn(sandbox.log())); };
    const auto count = [&](const char* operation) {
        // The log is read again on each call, so the counts are running totals over both start-ups
        // and not the number since the last check.
        const auto all = operations();
        return std::count(all.begin(), all.end(), operation);
    };
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !events.empty(); }, 60s)) << console.str();
    ASSERT_EQ(events.front(), ApplicationEvent::INIT_APPLICATION_ERROR);
    EXPECT_EQ(count("getLevelsConfig"), 3);
    // The respects asked with the other configurations, but what came back after the levels
    // failed was not taken.
    EXPECT_EQ(count("getRespectStarConfig"), 1);
    // This is why the retry has to ask for the respects again: the total of 1 above becomes 2 at
    // the end.
    EXPECT_FALSE(context.context().injector().getInstance<rewards::RespectsService>()->configReady());
    // The bonus configuration comes after the user's data in a full start-up, so a count of zero
    // shows that the failed run stopped before that.
    EXPECT_EQ(count("getBonusConfig"), 0);

    // The player taps to try again: the loads that succeeded are not asked for again.
    context.dispatcher().dispatchEventClassWith<ApplicationEvent>(
        ApplicationEvent::INIT_APPLICATION_TRY_AGAIN);
    // The first entry is the failure already seen, so the second one is the outcome of the retry;
    // for the same reason the next line looks at the last entry and not the first.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return events.size() >= 2; }, 60s)) << console.str();
    ASSERT_EQ(events.back(), ApplicationEvent::CREATE_LOBBY) << context.logBuffer().localeCache();
    // A total of 1 over both runs means that the failed run asked and the retry did not.
    EXPECT_EQ(count("getPresentsConfig"), 1);
    EXPECT_EQ(count("getCollectionsConfig"), 1);
    EXPECT_EQ(count("getAchievementsConfig"), 1);
    // Three failed requests from the first run and one from the retry.
    EXPECT_EQ(count("getLevelsConfig"), 4);
    EXPECT_EQ(count("getRespectStarConfig"), 2);
    // The wheel has no guard: its lists are loaded by every run of the step (the failed run
    // had asked for its first).
    EXPECT_EQ(count("getWheelOfFortunePrizes"), 4);
}

}  // namespace
}  // namespace qx::app
