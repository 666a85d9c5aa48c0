// The desktop run's server lists through a whole client over a real broker and a sandbox
// loaded as scripts/run loads it: every top has rows of named players, and another
// player's profile loads whole; a listed table is dealt when the player enters it.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "fixtures/TestServers.h"
#include "support/GuiApplication.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/session/entry/EnterGameEvent.h"
#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"
#include "users/top/UserTopModel.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using qx::testing::kScenarios;

// The two tests share nothing but the GUI application: each makes its own broker, sandbox, data
// folder and client, in that order, because the sandbox needs the broker and the client's
// overrides are read from both. Being locals, they go in the reverse order, the client first.
// Listeners on the context's dispatcher set local flags, counters or copies, and runLoopUntil runs
// the loop until one of them satisfies the test or the deadline passes. Each listener is therefore
// registered before the event or call whose answer it awaits.
class DesktopListsRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }
};

TEST_F(DesktopListsRunTest, EveryTopHasNamedRowsAndAnotherPlayersProfileLoads) {
    qx::testing::PrivateBroker broker("desktop-lists");
    qx::testing::PrivateSandbox sandbox(broker, "desktop-lists",
                                        {kScenarios + "/desktop-lists.json", kScenarios + "/desktop.json",
                                         kScenarios + "/market.json", kScenarios + "/desktop-wallet.json"});
    // Empties the folder and sets XDG_DATA_HOME for the process, so it has to come before the
    // client is constructed.
    testing::firstLaunchDataHome("desktop-lists");
    // The newline after the name matters: the server overrides begin directly with their own first
    // property.
    testing::NetworkClient client("localNickName = " + qx::testing::uniqueName("lists") + "\n" +
                                  testing::serverOverrides(broker, sandbox));
    auto& context = client.context;
    bool lobby = false;
    context.dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                          [&](events::Event&) { lobby = true; });
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return lobby; }, 60s)) << context.logBuffer().localeCache();

    // The chips tops (0 to 3) and the respects tops (6 to 9), day to year.
    for (const std::int32_t top : {0, 1, 2, 3, 6, 7, 8, 9}) {
        SCOPED_TRACE(top);
        // Made anew for each top, so the reply to the last one cannot end this wait.
        std::optional<UserTopResponseData> reply;
        auto listening = context.dispatcher().addEventListener(
            ApplicationEvent::ON_USER_TOP_RESPONSE, [&](events::Event& e) {
                const auto* data = dataOf<UserTopResponseData>(e);
                // A reply for another top is passed over: while 6 is awaited, one with type 3
                // leaves `reply` empty.
                if (data && data->type == top) {
                    // Copied out of the event, since the rows are examined after the dispatch is
                    // over.
                    reply = *data;
                }
            });
        context.dispatcher().dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::GET_USER_TOP, top);
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return reply.has_value(); }, 20s))
            << context.logBuffer().localeCache();
        // An assertion rather than an expectation, because front() and back() below need a list
        // that is not empty.
        ASSERT_GE(reply->userTopModels.size(), 8u);
        for (const auto& row : reply->userTopModels) {
            EXPECT_FALSE(row->userModel()->nickName().empty()) << row->globalUserId();
        }
        // Compares the two ends only: the first row must have gained strictly more than the last,
        // while the order between them is not checked.
        EXPECT_GT(reply->userTopModels.front()->gain(), reply->userTopModels.back()->gain());
        // The listener holds a reference to `reply`, which ends with this pass of the loop, so it
        // must be removed first.
        context.dispatcher().removeEventListener(ApplicationEvent::ON_USER_TOP_RESPONSE, listening);
    }

    auto users = context.context().injector().getInstance<UserService>();
    const auto stranger = users->getOrCreateUserBaseModel("desktop-top-1");
    bool loaded = false;
    bool failed = false;
    stranger->addEventListener(UserEvent::ON_GET_FULL_USER_PROFILE_RESULT,
                               [&](events::Event&) { loaded = true; });
    stranger->addEventListener(UserEvent::ON_GET_FULL_USER_PROFILE_ERROR,
                               [&](events::Event&) { failed = true; });
    stranger->getFullUserProfile();
    // Either outcome ends the wait, so an error is reported at once instead of after 30 seconds.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return loaded || failed; }, 30s))
        << context.logBuffer().localeCache();
    EXPECT_TRUE(loaded) << context.logBuffer().localeCache();
    // These literals describe the player "desktop-top-1" as the sandbox serves him; if that record
    // changes, they must change with it.
    EXPECT_EQ(stranger->nickName(), "Marlon");
    EXPECT_EQ(stranger->pokerLevel(), 31);
    EXPECT_TRUE(stranger->isOnline());
}

// A cash table the lists offer, entered by its id: the sandbox deals it from its record as
// the server deals every table it lists, and the client watches its hands.
TEST_F(DesktopListsRunTest, ATableTakenFromTheListsIsDealtWhenThePlayerEntersIt) {
    qx::testing::PrivateBroker broker("desktop-deal");
    qx::testing::PrivateSandbox sandbox(
        broker, "desktop-deal",
        {kScenarios + "/desktop-lists.json", kScenarios + "/desktop.json", kScenarios + "/market.json",
         kScenarios + "/desktop-wallet.json", kScenarios + "/desktop-sng.json"});
    testing::firstLaunchDataHome("desktop-deal");
    testing::NetworkClient client("localNickName = " + qx::testing::uniqueName("deal") + "\n" +
                                  testing::serverOverrides(broker, sandbox));
    auto& context = client.context;
    bool lobby = false;
    context.dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                          [&](events::Event&) { lobby = true; });
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return lobby; }, 60s)) << context.logBuffer().localeCache();

    int hands = 0;
    // Counts hand starts. Waiting for two shows that the table goes on from one hand to the next,
    // not just that it opened.
    context.dispatcher().addEventListener("game_start", [&](events::Event&) { ++hands; });
    constexpr int kListed = 8002;  // "Hold'em 100": three players at five seats
    table::EnterGameEvent enter(table::EnterGameTablePayload::withTableID(kListed));
    context.dispatcher().dispatchEvent(enter);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return hands >= 2; }, 90s))
        << context.logBuffer().localeCache();
    const auto game =
        context.context().injector().getInstance<table::PokerGameModelWrapper>()->pokerGameModel();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->tableId(), kListed);
    int dealt = 0;
    for (const nlohmann::json& line : sandbox.log()) {
        // Log lines without an "event" key yield the empty default and are skipped. In the same
        // way a missing tableId or players reads as 0 and fails the expectations below.
        if (line.value("event", "") == "table-dealt") {
            EXPECT_EQ(line.value("tableId", 0), kListed);
            EXPECT_EQ(line.value("players", 0), 3);
            ++dealt;
        }
    }
    EXPECT_EQ(dealt, 1) << "one dealer for the table, made when the player came";
}

}  // namespace
}  // namespace qx::app
