// The notification queue through a whole start-up of the desktop client over a real
// broker and a sandbox of its own (scenarios rewards.json and notifications.json): the
// pushes that answer "getMissedNotifications" become notifications once the lobby's
// message button is on stage, and a sign-out empties the queue.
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
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "notifications/model/NotificationEvent.h"
#include "notifications/model/kinds/NotificationKinds.h"
#include "notifications/service/NotificationService.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "social/model/SocialEvent.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/RunTestHelpers.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using notifications::NotificationKind;

// The test keeps its state in local variables, so the fixture holds just the suite-wide set-up,
// which gtest runs once before the suite's first test.
class NotificationsRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }
};

// Copies the kinds out in queue order and keeps duplicates, so callers can count repeats while the
// queue changes under the running event loop. An empty queue gives an empty vector.
std::vector<std::string> kindsOf(const notifications::NotificationService& queue) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < queue.count(); ++i) {
        out.push_back(queue.notificationAt(i)->kind());
    }
    return out;
}

// The wait on hasAll spans the whole start-up; the later checks build on that state, and the
// sign-out comes last because it destroys it.
TEST_F(NotificationsRunTest, MissedPushesBecomeNotificationsInTheLobbyAndASignOutEmptiesTheQueue) {
    // Declaration order matters: the sandbox is built on the broker and the client's overrides on
    // both, so on leaving the test the client goes first, then the sandbox, then the broker.
    qx::testing::PrivateBroker broker("notifications");
    qx::testing::PrivateSandbox sandbox(
        broker, "notifications",
        {qx::testing::kScenarios + "/notifications.json", qx::testing::kScenarios + "/rewards.json",
         qx::testing::kScenarios + "/desktop.json"});
    const std::string overrides = "localNickName = " + qx::testing::uniqueName("notifications") + "\n" +
                                  testing::serverOverrides(broker, sandbox);
    // Done before the client is constructed, as in the profile tests.
    testing::firstLaunchDataHome("notifications-run");
    testing::NetworkClient client(overrides);
    auto& context = client.context;
    auto& injector = context.context().injector();
    const auto queue = injector.getInstance<notifications::NotificationService>();
    std::size_t added = 0;
    // Registered before this test first runs the event loop, so the counter can later be compared
    // with the queue's size.
    context.dispatcher().addEventListener(notifications::NotificationEvent::ADDED_NEW_NOTIFICATION,
                                          [&](events::Event&) { ++added; });

    // Kinds that must each be present at least once. Their order here is not checked, and further
    // kinds in the queue do not fail the test.
    const std::vector<std::string> expected = {NotificationKind::VISIT_BONUS,
                                               NotificationKind::MOBILE_INSTALL,
                                               NotificationKind::NEW_LEVEL,
                                               NotificationKind::ASK_OUR_FRIENDSHIP,
                                               NotificationKind::BUY_VIP,
                                               NotificationKind::VIP_BONUS,
                                               NotificationKind::PRIVATE_MESSAGE,
                                               NotificationKind::OBTAIN_CURRENCY,
                                               NotificationKind::OUR_SOCIAL_PROFILE_UNLOCKED,
                                               NotificationKind::GIFT_RECEIVED,
                                               NotificationKind::NEW_ACHIEVEMENT,
                                               NotificationKind::ON_COLLECTION_ITEM};
    // Polled by the event loop, so it takes a new copy of the kinds on each call. Two visit
    // bonuses and one friendship request pass both counts but still give false until the other ten
    // kinds are in as well.
    const auto hasAll = [&] {
        const auto kinds = kindsOf(*queue);
        // The visit bonus twice: one with an amount, one without.
        if (std::count(kinds.begin(), kinds.end(), NotificationKind::VISIT_BONUS) < 2) {
            return false;
        }
        // Two friendship requests came; one was withdrawn.
        if (std::count(kinds.begin(), kinds.end(), NotificationKind::ASK_OUR_FRIENDSHIP) != 1) {
            return false;
        }
        return std::all_of(expected.begin(), expected.end(), [&](const std::string& kind) {
            return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        });
    };
    ASSERT_TRUE(qx::testing::runLoopUntil(hasAll, 60s))
        << ::testing::PrintToString(kindsOf(*queue)) << context.logBuffer().localeCache();
    EXPECT_FALSE(queue->isHolding()) << "the lobby's message button released the held adds";
    // The withdrawn request raised its event but is no longer in the queue. If the queue held just
    // the twelve expected kinds plus the second visit bonus, 13 entries, the counter would stand
    // at 14.
    EXPECT_EQ(added, queue->count() + 1) << "every shown notification was announced once (one withdrawn)";
    // The gift, achievement and collection notifications show with their pictures; the
    // gift whose picture the server lacks is dropped, never shown half-drawn.
    const auto refused = [&] {
        // Gives the path of the first picture answered with 404, or an empty string while there is
        // none. The defaults passed to value() let log lines without these keys be passed over.
        for (const json& line : sandbox.log()) {
            if (line.value("kind", "") == "picture" && line.value("status", 0) == 404) {
                return line.value("path", "");
            }
        }
        return std::string();
    };
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !refused().empty(); }, 30s));
    EXPECT_EQ(refused(), "/graphics/gifts/cake_300.png");
    // The predicate never holds, so this is a plain pause with the event loop running: the client
    // gets time to handle the 404 before the kinds are counted.
    qx::testing::runLoopUntil([] { return false; }, 500ms);
    for (const char* kind : {NotificationKind::GIFT_RECEIVED, NotificationKind::NEW_ACHIEVEMENT,
                             NotificationKind::ON_COLLECTION_ITEM}) {
        const auto kinds = kindsOf(*queue);
        // Exactly one: a second gift here would mean that the one without a picture had got in.
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kind), 1) << kind;
    }

    // "getMissedNotifications" is the user-data step's last request.
    const auto requests = qx::testing::operationNames(qx::testing::requestsIn(sandbox.log()));
    ASSERT_FALSE(requests.empty());
    // An exact count, so a user-data step that ran twice would fail here with 2.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "getMissedNotifications"), 1);

    // The sign-out's last step empties the queue and holds adds again.
    bool emptied = false;
    // Set up before the logout is dispatched, so a removal raised during the dispatch is not
    // missed. Each event looks at the queue again, so with several entries the flag turns true
    // when the count has reached zero.
    context.dispatcher().addEventListener(notifications::NotificationEvent::REMOVE_NOTIFICATION,
                                          [&](events::Event&) { emptied = queue->count() == 0; });
    context.dispatcher().dispatchEventClassWith<social::SocialEvent>(social::SocialEvent::ON_USER_LOGOUT);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return emptied; }, 30s)) << context.logBuffer().localeCache();
    // Disconnects while the sandbox and the broker still exist; they are destroyed when the test
    // returns.
    context.context().injector().getInstance<server::IConnectionService>()->disconnect();
}

}  // namespace
}  // namespace qx::app
