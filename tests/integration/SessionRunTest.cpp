// Whole sign-in, registration, keep-alive and reconnect runs of the session's own
// commands, in the start-up's order, over a real broker and the sandbox.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Scenarios.h"
#include "base/ApplicationProperties.h"
#include "base/StartupErrors.h"
#include "core/events/QXEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "fixtures/TcpRelay.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionService.h"
#include "server/session/AuthService.h"
#include "server/session/CreateNewUserCommands.h"
#include "server/session/ExternalStepCommand.h"
#include "server/session/KeepAliveService.h"
#include "server/session/PrepareRemoteServiceCommand.h"
#include "server/session/RemoteService.h"
#include "server/session/ServerAuthCommand.h"
#include "server/session/ServerAuthModel.h"
#include "server/session/ServerConnectCommand.h"
#include "server/session/ServerEvent.h"
#include "server/session/ServerReconnectCommand.h"
#include "server/session/SessionCommands.h"
#include "server/session/SessionFakes.h"
#include "server/session/SessionListeners.h"

namespace qx::server {
namespace {

using namespace std::chrono_literals;
using logging::LogLevel;
using nlohmann::json;
using qx::testing::runLoopUntil;

using qx::testing::kScenarios;
using testing::Client;
using testing::operationsOf;

class SessionRunTest : public ::testing::Test {
protected:
    // The sockets, timers and loop used by a Client need a Qt application object before the first
    // one is built.
    static void SetUpTestSuite() { qx::testing::ensureQtApplication(); }
};

TEST_F(SessionRunTest, SignInRegisterAndKeepAliveOverTheSharedSandbox) {
    // Other clients write to this sandbox's log too, so the checks on it select lines by social id
    // and reply queue.
    Client client(qx::testing::sharedBroker(), qx::testing::sharedSandbox().lookupUrl);
    ASSERT_EQ(client.startUp(), 0);
    EXPECT_EQ(client.tracker->userId, "sandbox-user-1");
    const ISignInTracker::Properties expected = {{"stage_version", "production"},
                                                 {"social_net_type", "LOCAL"},
                                                 {"realm", "LOCAL_MOBILE"},
                                                 {"social_id", client.social->auth.socialId}};
    EXPECT_EQ(client.tracker->properties, expected);
    // One name, two values: the tracker's social_net_type is LOCAL, while the header of that name
    // sent with requests carries the realm's LOCAL_MOBILE.
    EXPECT_EQ(client.connection->sendHeaders().getText("social_net_type"), "LOCAL_MOBILE");
    // A second keep-alive after the 1 s delay.
    ASSERT_TRUE(runLoopUntil(
        [&] {
            // The log is read afresh on every poll, and the waiting itself turns the loop that
            // lets the keep-alive timer fire.
            const auto ops =
                operationsOf(qx::testing::readSandboxLog(), client.social->auth.socialId, client.queue());
            return std::count(ops.begin(), ops.end(), "keepAlive") >= 2;
        },
        10s));
    const auto log = qx::testing::readSandboxLog();
    const auto ops = operationsOf(log, client.social->auth.socialId, client.queue());
    // Has to be fatal: with fewer than four operations, begin() + 4 below would run past the end.
    ASSERT_GE(ops.size(), 4u);
    // Only the first four are compared, because the number of keep-alives after them depends on
    // how long the wait took.
    EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 4),
              (std::vector<std::string>{"lookup", "authUser", "register", "keepAlive"}));
    for (const json& line : log) {
        if (line.value("kind", "") == "lookup" &&
            line.value("socialId", "") == client.social->auth.socialId) {
            // The default of false makes a lookup line without the field fail as well.
            EXPECT_TRUE(line.value("sessionKeyIsNull", false)) << "the query holds sessionKey=null";
        }
    }
    // Neither the auth key nor the session string may appear in any captured entry. The entry's
    // text is printed on failure to show which message leaked it.
    for (const auto& e : client.log->entries()) {
        EXPECT_EQ(e.text.find(client.social->auth.authKey), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("sandbox-session-1"), std::string::npos) << e.text;
    }
}

// Keeps the view classes in the order they were opened and drops their data, so the size of views
// is the number of popups so far.
class RecordingPopups final : public IPopupOpener {
public:
    void openPopup(const std::string& viewClass, EventData) override { views.push_back(viewClass); }
    std::vector<std::string> views;
};

TEST_F(SessionRunTest, CutAndRestoredConnectionIsRepaired) {
    const auto broker = qx::testing::sharedBroker();
    qx::testing::TcpRelay relay(broker.host, broker.port);
    // The client connects through the relay, so cutting it breaks this one connection while the
    // shared broker stays up for everybody else.
    Client client(broker, qx::testing::sharedSandbox().lookupUrl, relay.port());
    auto popups = std::make_shared<RecordingPopups>();
    // Mapped before startUp, because that call starts the listeners that open popups.
    client.injector.map<IPopupOpener>().toValue(popups);
    ASSERT_EQ(client.startUp(), 0);
    const std::string firstQueue = client.queue();
    // Forgets the start-up's events, so the sequence compared below begins at the cut.
    client.events.clear();

    // Two separate signals: the relay breaks the connection, and the scripted network state is
    // what holds the reconnect back.
    relay.cut();
    client.network->set(false);
    ASSERT_TRUE(runLoopUntil([&] { return client.saw(ServerReconnectCommand::WAITING_CONNECTION); }, 10s));
    // The predicate is never true, so this turns the loop for the full 300 ms and gives a
    // reconnect that starts too early the time to show itself. The result carries no information
    // and is ignored.
    runLoopUntil([] { return false; }, 300ms);
    EXPECT_FALSE(client.saw("reconnect_complete")) << "the reconnect waits for the network";

    // The relay opens before the network is reported as up, so the attempt set off by that report
    // can reach the broker.
    relay.restore();
    client.network->set(true);
    ASSERT_TRUE(runLoopUntil([&] { return client.saw("reconnect_complete"); }, 20s));
    const std::vector<std::string> expectedEvents = {ServerReconnectCommand::WAITING_CONNECTION,
                                                     ServerReconnectCommand::CONNECTION,
                                                     "restore_game_after_reconnect", "reconnect_complete"};
    // INVALID_SESSION is left out because its number and place among the other events are not
    // fixed here; the remaining four must match exactly.
    std::vector<std::string> seen;
    for (const auto& e : client.events) {
        if (e != ServerEvent::INVALID_SESSION) {
            seen.push_back(e);
        }
    }
    EXPECT_EQ(seen, expectedEvents);
    // startUp runs none of these steps, so one entry for each means a single pass of the repair. A
    // second pass would append all three names again.
    EXPECT_EQ(client.steps,
              (std::vector<std::string>{GetMyUserInfoStep::NAME, ClearPopupsStep::NAME, InitUserStep::NAME}));
    // Two of each: one from the start-up, one from the reconnect. authUser and register are
    // matched by the first queue's name, so the counts also require that the client keeps this
    // name across the reconnect. The absent logout shows that the old session was not ended on
    // purpose.
    const auto ops = operationsOf(qx::testing::readSandboxLog(), client.social->auth.socialId, firstQueue);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "lookup"), 2);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "authUser"), 2);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "register"), 2);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "logout"), 0);
    // The trigger is still mapped after the repair, so the next loss is handled too.
    EXPECT_TRUE(client.commandMap.hasMapping<ServerReconnectCommand>(ServerEvent::INVALID_SESSION));

    // The push listeners run again on the new connection.
    const json push = {{"providerName", "PokerUserProvider"},
                       {"methodName", 31},
                       {"body", {{"minutes", 5}}},
                       {"replyQueue", client.queue()}};
    // 202 says only that the sandbox accepted the push. Its arrival over the broker is seen in the
    // popup, which needs the loop to turn.
    ASSERT_EQ(qx::testing::postJson(qx::testing::sharedSandbox().pushUrl, push.dump()), 202);
    EXPECT_TRUE(runLoopUntil([&] { return popups->views.size() == 1; }, 10s));
}

TEST_F(SessionRunTest, ABrokerRefusingForThreeSecondsIsOutlived) {
    const auto broker = qx::testing::sharedBroker();
    qx::testing::TcpRelay relay(broker.host, broker.port);
    Client client(broker, qx::testing::sharedSandbox().lookupUrl, relay.port());
    ASSERT_EQ(client.startUp(), 0);
    client.events.clear();

    // The network stays up; only the broker's port refuses.
    relay.cut();
    // Taken at the cut, so the time spent waiting for the first event counts towards the three
    // seconds.
    const auto cutAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(runLoopUntil([&] { return client.saw(ServerReconnectCommand::WAITING_CONNECTION); }, 10s));
    // Waits for the rest of the three seconds only: if the waiting event came after 400 ms, this
    // turns the loop for another 2600 ms. The cast is needed because the steady clock's unit can
    // be finer than milliseconds.
    runLoopUntil([] { return false; }, std::chrono::duration_cast<std::chrono::milliseconds>(
                                           3s - (std::chrono::steady_clock::now() - cutAt)));
    // ERROR is what the client shows when it gives up, which takes six failed runs in
    // FailingLookupsEndTheReconnectsAfterSixRuns. Three seconds of refusal must not use them up.
    EXPECT_FALSE(client.saw(ServerReconnectCommand::ERROR)) << "still trying after 3 s";
    relay.restore();
    ASSERT_TRUE(runLoopUntil([&] { return client.saw("reconnect_complete"); }, 20s));
    EXPECT_FALSE(client.saw(ServerReconnectCommand::ERROR));
    // Proves that the outage was really met: without a failed run in the log, the checks above
    // would also hold for a relay that never refused.
    EXPECT_TRUE(client.log->contains(LogLevel::Warn, "reconnect is fail")) << "runs failed while refused";
    // Success sets the count back to 0, so a later outage gets the full number of runs again.
    EXPECT_EQ(client.injector.getInstance<ReconnectAttempts>()->failed, 0u);
    EXPECT_TRUE(client.connection->isConnected());
}

TEST_F(SessionRunTest, PushedNoticesOfTheServer) {
    Client client(qx::testing::sharedBroker(), qx::testing::sharedSandbox().lookupUrl);
    auto popups = std::make_shared<RecordingPopups>();
    client.injector.map<IPopupOpener>().toValue(popups);
    // The Client constructor maps no commands, so the test itself ties the event to the command
    // that closes the session.
    client.commandMap.map(ServerEvent::DESTROY_SESSION).toCommand<DestroySessionCommand>().once();
    ASSERT_EQ(client.startUp(), 0);
    // Copied while the session is alive, because the search for the logout comes after it has been
    // destroyed.
    const std::string queue = client.queue();
    // ASSERT_EQ needs a function returning void, which this lambda is. When it fails it leaves the
    // lambda and not the test, so the waits below would still run.
    auto push = [&](int key, const json& body) {
        const json request = {{"providerName", "PokerUserProvider"},
                              {"methodName", key},
                              {"body", body},
                              {"replyQueue", queue}};
        ASSERT_EQ(qx::testing::postJson(qx::testing::sharedSandbox().pushUrl, request.dump()), 202);
    };

    push(31, {{"minutes", 10}});
    ASSERT_TRUE(runLoopUntil([&] { return popups->views.size() == 1; }, 10s));
    push(31, {{"minutes", 10}});
    // The absence of a popup cannot be waited for, so the loop turns for a fixed time before the
    // count is checked.
    runLoopUntil([] { return false; }, 500ms);
    EXPECT_EQ(popups->views, std::vector<std::string>{TechnicalWorksListener::POPUP})
        << "a second 31 shows nothing";

    push(3, {{"banDate", "2027-03-04T12:30:00Z"}, {"banReasonTag", "spam"}, {"banReason", "adverts"}});
    // Two in all: the technical works popup from the first 31, then the ban's.
    ASSERT_TRUE(runLoopUntil([&] { return popups->views.size() == 2; }, 10s));
    EXPECT_EQ(popups->views.back(), GameBanListener::POPUP);
    EXPECT_TRUE(client.connection->isConnected()) << "a ban keeps the connection";
    // startUp had armed this trigger. With the mapping gone, INVALID_SESSION no longer brings the
    // banned player back through a reconnect.
    EXPECT_FALSE(client.commandMap.hasMapping<ServerReconnectCommand>(ServerEvent::INVALID_SESSION));

    push(29, {{"message", "started elsewhere"}});
    ASSERT_TRUE(runLoopUntil([&] { return !client.connection->isConnected(); }, 10s));
    ASSERT_TRUE(runLoopUntil(
        [&] {
            // The client may see its connection closed before the sandbox has logged the request,
            // so the log is polled, using the queue name saved at the start.
            const auto ops = operationsOf(qx::testing::readSandboxLog(), client.social->auth.socialId, queue);
            return std::count(ops.begin(), ops.end(), "logout") == 1;
        },
        10s))
        << "the logout goes out before the close";
    EXPECT_TRUE(client.log->contains(LogLevel::Fatal, "Destroy session: "));
}

TEST_F(SessionRunTest, SandboxAnswersThePublicIpAndTheGeoIpLookups) {
    runtime::QtRuntime runtime;
    net::QtHttpClient http(runtime);
    const std::string base = "http://127.0.0.1:" + std::to_string(qx::testing::sharedSandbox().httpPort);
    auto get = [&](const std::string& url) {
        // The answer settles only while the loop turns. One that is still pending after 10 s or
        // was rejected gives an empty body, which the checks below then report.
        auto answer = http.get(net::HttpRequest{url, {}, {}, 0});
        runLoopUntil([&] { return !answer.isPending(); }, 10s);
        return answer.isResolved() ? answer.value().body : std::string();
    };
    const std::string ip = get(base + "/ip");
    EXPECT_EQ(ip, "127.0.0.1");
    // With exceptions switched off, a body that is not JSON gives a discarded value. The assertion
    // below fails on it, and parse does not throw.
    const json location = json::parse(get(base + "/json/" + ip), nullptr, false);
    ASSERT_TRUE(location.is_object());
    EXPECT_EQ(location.value("countryCode", ""), "DE");
}

// Scenarios that change the server's answers run on a node of their own, one
// sandbox per scenario.
class SessionScenarioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qx::testing::ensureQtApplication();
        // ctest runs each case in a process of its own, maybe side by side: own names.
        broker_ = std::make_unique<qx::testing::PrivateBroker>(qx::testing::uniqueName("session"), 0);
    }
    // A static member would otherwise live until after main returns; the reset ends the broker
    // together with its suite.
    static void TearDownTestSuite() { broker_.reset(); }

    static std::unique_ptr<qx::testing::PrivateSandbox> sandbox(const std::string& name,
                                                                std::vector<std::string> files) {
        // files is the function's own copy, so the caller's list stays as it was. The common
        // sign-in file goes last, behind the scenario's own answers.
        files.push_back(kScenarios + "/signin.json");
        return std::make_unique<qx::testing::PrivateSandbox>(*broker_, qx::testing::uniqueName(name), files);
    }
    // A scenario file written for one test.
    static std::string writeScenario(const std::string& name, const json& content) {
        // The unique part keeps test processes running side by side from writing over each other's
        // file.
        const auto path = std::filesystem::temp_directory_path() / (qx::testing::uniqueName(name) + ".json");
        // The stream is a temporary that ends with this statement, so the file is flushed and
        // closed before a sandbox reads it.
        std::ofstream(path) << content.dump();
        return path.string();
    }

    static std::unique_ptr<qx::testing::PrivateBroker> broker_;
};
std::unique_ptr<qx::testing::PrivateBroker> SessionScenarioTest::broker_;

TEST_F(SessionScenarioTest, SignInRefusalsChooseTheirErrors) {
    struct Case {
        const char* scenario;
        int error;
    };
    // The refusals end startUp at different steps; keepalive-error passes sign-in and registration
    // and fails only in the last one. The expected number is the ServerError id that step takes
    // from the exception.
    const std::vector<Case> cases = {{"signin-technical", ServerError::TECHNICAL_WORK},
                                     {"signin-banned", ServerError::USER_GAME_BANNED},
                                     {"signin-no-session", ServerError::INVALID_SESSION_ID},
                                     {"keepalive-error", ServerError::KEEP_ALIVE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // Declared before the client and therefore destroyed after it, so each client disconnects
        // while its sandbox is still there. A new pair per case keeps one scenario's answers out
        // of the next.
        auto server = sandbox(c.scenario, {kScenarios + "/" + c.scenario + ".json"});
        Client client(broker_->account(), server->lookupUrl());
        EXPECT_EQ(client.startUp(), c.error);
        // The number says only that there is a ban. Its details must remain in the auth model
        // after the failed step, for whoever shows them.
        if (c.error == ServerError::USER_GAME_BANNED) {
            const auto ban = client.injector.getInstance<ServerAuthModel>()->banAttributes();
            ASSERT_TRUE(ban.has_value());
            EXPECT_EQ(ban->banReasonTag, "spam");
        }
    }
}

TEST_F(SessionScenarioTest, NewUserIsCreatedSignsInAgainAndRegistersItsId) {
    auto server = sandbox("signin-new-user", {kScenarios + "/signin-new-user.json"});
    Client client(broker_->account(), server->lookupUrl());
    ASSERT_EQ(client.startUp(), 0);
    EXPECT_TRUE(client.user->firstSession);
    EXPECT_EQ(client.user->id, "sandbox-user-new");
    std::vector<std::string> ops;
    json createBody;
    std::string registered;
    // The sandbox belongs to this test alone, so no filter by queue is needed. Only requests are
    // collected, which is why no lookup precedes authUser in the comparison below.
    for (const json& line : server->log()) {
        if (line.value("kind", "") == "request") {
            ops.push_back(line.value("operation", ""));
            if (line.value("operation", "") == "createUser") {
                createBody = line["body"];
            }
            // The id has to be the one given at creation, so registration must use the user model
            // as it stands after the second sign-in.
            if (line.value("operation", "") == "register") {
                registered = line["headers"].value("global_user_id_prop", "");
            }
        }
    }
    EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 4),
              (std::vector<std::string>{"authUser", "createUser", "authUser", "register"}));
    EXPECT_EQ(createBody.value("anonymous", false), true);
    EXPECT_EQ(registered, "sandbox-user-new");
}

TEST_F(SessionScenarioTest, SilentRegistrationIsTriedThreeTimes) {
    auto server = sandbox("register-silent", {kScenarios + "/register-silent.json"});
    Client client(broker_->account(), server->lookupUrl());
    // All the attempts have to fit into the registration step's 60 s; otherwise startUp would
    // return -2 and not REGISTER.
    EXPECT_EQ(client.startUp(), ServerError::REGISTER);
    int registers = 0;
    for (const json& line : server->log()) {
        // The conditional binds more loosely than the && before it, so 1 is added only when both
        // comparisons hold.
        registers += line.value("kind", "") == "request" && line.value("operation", "") == "register" ? 1 : 0;
    }
    EXPECT_EQ(registers, 3);
}

TEST_F(SessionScenarioTest, FailingLookupsEndTheReconnectsAfterSixRuns) {
    struct Case {
        const char* name;
        int failures;
        bool completes;
        int lookups;  // after the start-up's one
    };
    // With 4 failures the fifth lookup gets a good answer, so the reconnect completes after 5.
    // With 100 the answers never turn good within the test, and the client stops by itself after
    // 6.
    const std::vector<Case> cases = {{"six failures", 100, false, 6}, {"four failures", 4, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first answer is good and is used up by the start-up; the 503 answers then meet the
        // reconnect's lookups.
        const std::string file = writeScenario(
            "lookups",
            {{"lookup", json::array({{{"status", 200}, {"times", 1}},
                                     {{"status", 503}, {"body", "maintenance"}, {"times", c.failures}}})}});
        auto server = sandbox("lookup-failing", {file});
        Client client(broker_->account(), server->lookupUrl());
        ASSERT_EQ(client.startUp(), 0);
        // The connection itself is intact here. The event alone sets off the reconnect, so the
        // failures come from the lookups and not from the broker.
        client.dispatcher->dispatchEventClassWith<ServerEvent>(ServerEvent::INVALID_SESSION);
        const char* last = c.completes ? "reconnect_complete" : ServerReconnectCommand::ERROR;
        // The pauses between the runs add up to a minute.
        ASSERT_TRUE(runLoopUntil([&] { return client.saw(last); }, 90s));
        // Leaves time for one lookup too many to reach the log before they are counted.
        runLoopUntil([] { return false; }, 500ms);
        int lookups = 0;
        for (const json& line : server->log()) {
            lookups += line.value("kind", "") == "lookup" ? 1 : 0;
        }
        // The start-up's own lookup is taken off: 7 logged lines mean 6 runs of the reconnect, 6
        // lines mean 5.
        EXPECT_EQ(lookups - 1, c.lookups);
        // The count returns to 0 when a run succeeds and stays at 6 when the client has given up.
        EXPECT_EQ(client.injector.getInstance<ReconnectAttempts>()->failed, c.completes ? 0u : 6u);
        std::remove(file.c_str());
    }
}

}  // namespace
}  // namespace qx::server
