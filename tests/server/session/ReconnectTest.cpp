/*
 * Drives the repair of a lost session and the server notices that end or interrupt one. The
 * fixture brings up a working session and arms the reconnect command on a command map, so tests
 * start it by dispatching an event. The answers of the lookup decide whether a run succeeds, and
 * manual time carries the pauses between runs. What happened is read from ordered lists of
 * neighbour calls, overlay states and raised events. The notice tests build on the same session
 * and push messages in through a provider.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/ApplicationEvent.h"
#include "core/events/QXEvent.h"
#include "platform/inject/CommandMap.h"
#include "server/session/ExternalStepCommand.h"
#include "server/session/NetworkConnectedListenerCommand.h"
#include "server/session/ServerEvent.h"
#include "server/session/ServerReconnectCommand.h"
#include "server/session/SessionFixture.h"
#include "server/session/SessionListeners.h"

namespace qx::server {
namespace {

using logging::LogLevel;
using testing::ScriptedNetwork;

// Every neighbour the reconnect calls, writing its calls into one list.
struct Calls final : ICountryLookup,
                     IVideoBanService,
                     IWarningVideoBanService,
                     ISnGTourneyGameService,
                     IPrivateChatService,
                     IFriendsService,
                     ITableVideoService {
    // One override serves all the base interfaces that declare it, so the log shows how often and
    // when it was called but not on which service.
    void start() override { log.push_back("start"); }
    void bannedForGame() override { log.push_back("bannedForGame"); }
    void subscribeTourneyListeners() override { log.push_back("tourney"); }
    void subscribe() override { log.push_back("subscribe"); }
    void destroy() override { log.push_back("destroyVideo"); }
    std::vector<std::string> log;
};

class ReconnectTest : public testing::SessionFixture {
public:
    // Maps the neighbours first, then brings up the session, then arms the reconnect. The last two
    // lines drop what the set-up itself sent and called, so tests see the traffic of the reconnect
    // alone.
    ReconnectTest() {
        injector.map<inject::CommandMap>().toValue(commandMap);
        injector.map<ReconnectAttempts>().toSingleton<ReconnectAttempts>();
        injector.map<IMobileStatusService>().toValue(network);
        injector.map<IDestroySessionListener>().toSingleton<DestroySessionListener>();
        injector.map<IGameBanListener>().toSingleton<GameBanListener>();
        injector.map<ITechnicalWorksListener>().toSingleton<TechnicalWorksListener>();
        // This shared pointer has an empty owner and merely points at the member, so dropping it
        // deletes nothing. It is valid as long as the fixture is.
        auto shared = std::shared_ptr<Calls>(std::shared_ptr<Calls>(), &calls);
        injector.map<ICountryLookup>().toValue(shared);
        injector.map<IVideoBanService>().toValue(shared);
        injector.map<IWarningVideoBanService>().toValue(shared);
        injector.map<ISnGTourneyGameService>().toValue(shared);
        injector.map<IPrivateChatService>().toValue(shared);
        injector.map<IFriendsService>().toValue(shared);
        // The steps above the server layer are found by name through a factory, so they are
        // replaced by ones that write their name into the common list. That shows their place
        // among the neighbour calls.
        for (const char* name : {GetMyUserInfoStep::NAME, ClearPopupsStep::NAME, InitUserStep::NAME}) {
            injector.map<inject::CommandFactory>(name).toValue(std::make_shared<inject::CommandFactory>(
                [this, name](inject::Injector&) -> std::unique_ptr<inject::ICommand> {
                    // A plain ICommand with no completion of its own, so the step is over when
                    // execute returns.
                    struct Step final : inject::ICommand {
                        std::function<void()> run;
                        void execute() override { run(); }
                    };
                    auto step = std::make_unique<Step>();
                    step->run = [this, name] { this->calls.log.push_back(name); };
                    return step;
                }));
        }
        http->setHandler([this](const net::HttpRequest&) -> net::FakeHttpClient::Answer {
            ++lookups;
            // The first failingLookups requests fail and the later ones succeed. With 4, requests
            // one to four get status 500 and the fifth gets the queue name.
            if (lookups <= failingLookups) {
                return net::HttpResponse{500, {}, "down"};
            }
            return net::HttpResponse{200, {}, "reply.q"};
        });
        dispatcher->addEventListener(ApplicationEvent::SHOW_NETWORK_ERROR_VIEW, [this](events::Event& e) {
            const auto* data = static_cast<QXEvent&>(e).data().get<NetworkErrorViewData>();
            // Each overlay state becomes one string: the locale tag, then a plus when loading is
            // shown or a minus when it is not. A question mark means the event carried no such
            // data.
            overlay.push_back(data != nullptr ? data->localeTag + (data->showLoading ? "+" : "-") : "?");
        });
        for (const char* type :
             {"restore_game_after_reconnect", ApplicationEvent::RECONNECT_COMPLETE,
              ApplicationEvent::CHECK_NETWORK_NOT_CONNECTED, ApplicationEvent::CHECK_NETWORK_IS_CONNECTED}) {
            listen(type);
        }
        // The automatic server has to be in place before the first connect, so that the requests
        // of the set-up are answered too. The advance by zero below delivers those answers.
        serveAutomatically();
        connectOpen();
        // The same id as in the automatic sign-in reply, so signing in again yields the same user.
        user->id = "g-1";
        injector.getInstance<IKeepAliveService>()->start();
        runtime.advance(0);
        // Arms the triggers and the retry separately, because they are mapped on different events.
        ServerReconnectCommand::armTriggers(commandMap);
        ServerReconnectCommand::armRetry(commandMap);
        sent().clear();
        calls.log.clear();
    }

    void loseSession() { dispatcher->dispatchEventClassWith<ServerEvent>(ServerEvent::INVALID_SESSION); }
    // True when both triggers are mapped. The retry event is a mapping of its own and is not
    // covered here.
    bool armed() const {
        return commandMap.hasMapping<ServerReconnectCommand>(ServerEvent::INVALID_SESSION) &&
               commandMap.hasMapping<ServerReconnectCommand>(ApplicationEvent::NETWORK_NOT_CONNECTED);
    }
    // The count lives in a singleton and not in the command, because each retry is a new command.
    unsigned failed() { return injector.getInstance<ReconnectAttempts>()->failed; }

    // Holds references to members of the base fixture, which are built before this one and
    // destroyed after it.
    inject::CommandMap commandMap{*dispatcher, injector, keeper};
    std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>(*dispatcher);
    Calls calls;
    int lookups = 0;
    int failingLookups = 0;
    std::vector<std::string> overlay;
};

TEST_F(ReconnectTest, ALostSessionIsRepairedInOrder) {
    loseSession();
    // The command takes its triggers off while the first event is being dispatched, before any
    // turn of the runtime. The second loss below therefore finds nothing mapped.
    EXPECT_FALSE(armed()) << "no second reconnect while one runs";
    loseSession();
    runtime.advance(0);
    EXPECT_EQ(overlay, (std::vector<std::string>{"popups.error_view.waiting_connection+",
                                                 "popups.error_view.connection+"}));
    std::vector<std::string> methods;
    for (const auto& s : sent()) {
        methods.push_back(s.method);
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"authUser", "register", "keepAlive"})) << "no logout";
    // The order matters: the services start first, then the user steps run, and the subscriptions
    // come last. The three starts and the two subscribes belong to different services that share
    // one method name.
    const std::vector<std::string> expectedCalls = {"start",  // country lookup
                                                    "start",
                                                    "start",
                                                    "tourney",
                                                    GetMyUserInfoStep::NAME,
                                                    ClearPopupsStep::NAME,
                                                    InitUserStep::NAME,
                                                    "subscribe",
                                                    "subscribe"};
    EXPECT_EQ(calls.log, expectedCalls);
    // No network check event appears, since the network was up and there was nothing to wait for.
    EXPECT_EQ(raised, (std::vector<std::string>{"restore_game_after_reconnect", "reconnect_complete"}));
    // Two losses were dispatched, but a single lookup shows that one run handled both.
    EXPECT_EQ(lookups, 1);
    EXPECT_TRUE(armed());
    EXPECT_TRUE(injector.getInstance<IDestroySessionListener>() != nullptr);
    EXPECT_TRUE(
        std::static_pointer_cast<DestroySessionListener>(injector.getInstance<IDestroySessionListener>())
            ->listening());
    EXPECT_TRUE(log->contains(LogLevel::Info, "execute, type: invalid_session"));
    EXPECT_TRUE(log->contains(LogLevel::Info, "complete, type: invalid_session"));
}

TEST_F(ReconnectTest, FailedRunsAreRetriedAfterGrowingPauses) {
    // More failures than there are runs, so no run can succeed.
    failingLookups = 100;
    loseSession();
    runtime.advance(0);
    ASSERT_EQ(lookups, 1);
    // The first run starts with the loss itself, without a pause.
    int runs = 1;
    // Six runs outlast a broker that is away for a minute.
    for (const std::int64_t pause : {2'000, 4'000, 8'000, 16'000, 32'000}) {
        SCOPED_TRACE(pause);
        // One millisecond before the end nothing may have started, and the last millisecond starts
        // the run. All the work of a run has zero delay, so its lookup is counted within that same
        // advance.
        runtime.advance(pause - 1);
        EXPECT_EQ(lookups, runs) << "not before the pause is over";
        EXPECT_NE(overlay.back(), "popups.error_view.error-") << "still trying";
        runtime.advance(1);
        EXPECT_EQ(lookups, ++runs);
    }
    EXPECT_EQ(overlay.back(), "popups.error_view.error-");
}

TEST_F(ReconnectTest, ADisarmDuringTheRetryPauseEndsTheReconnects) {
    failingLookups = 100;
    loseSession();
    runtime.advance(0);
    ASSERT_EQ(lookups, 1);
    ServerReconnectCommand::disarmTriggers(commandMap);  // as a session-ending notice does
    // Sixty seconds would otherwise give room for four more runs, at 2, 6, 14 and 30 seconds.
    runtime.advance(60'000);
    EXPECT_EQ(lookups, 1) << "the pause ran out with nothing armed";
}

TEST_F(ReconnectTest, SixFailedRunsThenTheErrorForGood) {
    failingLookups = 100;
    loseSession();
    // The sum of the five pauses, 2 + 4 + 8 + 16 + 32 seconds. Runs start at 0, 2, 6, 14, 30 and
    // 62 seconds, so the sixth falls on the last millisecond.
    runtime.advance(62'000);
    EXPECT_EQ(lookups, 6);
    EXPECT_EQ(overlay.back(), "popups.error_view.error-");
    EXPECT_FALSE(armed());
    // The retry mapping goes as well, otherwise a later event could start the command again.
    EXPECT_FALSE(commandMap.hasMapping<ServerReconnectCommand>(ApplicationEvent::TRY_TO_RECONNECT_AGAIN));
    runtime.advance(60'000);
    EXPECT_EQ(lookups, 6) << "no seventh run";
    // The list may be empty, and back() must not be called on an empty vector.
    EXPECT_TRUE(raised.empty() || raised.back() != "reconnect_complete");
}

TEST_F(ReconnectTest, FourFailuresAndASuccessResetTheCount) {
    failingLookups = 4;
    loseSession();
    // The first four pauses add up to 30 seconds, which is when the fifth run starts and succeeds.
    runtime.advance(30'000);
    EXPECT_EQ(lookups, 5);
    EXPECT_EQ(failed(), 0u);
    EXPECT_EQ(raised.back(), "reconnect_complete");
    // The handler compares this counter with failingLookups, so it starts again from zero for the
    // second loss.
    lookups = 0;
    failingLookups = 100;
    loseSession();
    runtime.advance(2'000);
    EXPECT_EQ(lookups, 2) << "the pauses start again from the first";
    // Together with the 2 seconds above this makes 62, the length of a full series of pauses.
    runtime.advance(60'000);
    EXPECT_EQ(lookups, 6) << "six runs again";
}

TEST_F(ReconnectTest, TheWaitOutlastsNetworkLosses) {
    network->up = false;
    // With the network down the run stops at the network check and starts to watch. It sends no
    // lookup until the network is back.
    loseSession();
    runtime.advance(0);
    EXPECT_EQ(raised, std::vector<std::string>{"check_network_not_connected"});
    EXPECT_TRUE(network->watching);
    // This raises the event that is also a reconnect trigger. The running command has disarmed it,
    // so the loss is reported to the waiting step and no second run begins.
    network->set(false);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_TRUE(log->contains(LogLevel::Info, "Fail. Waiting for connect"));
    EXPECT_EQ(lookups, 0);
    network->set(true);
    runtime.advance(0);
    EXPECT_EQ(raised[2], "check_network_is_connected");
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(raised.back(), "reconnect_complete");
}

TEST_F(ReconnectTest, ANetworkThatCameUpBeforeTheWatchEndsTheWait) {
    network->up = false;
    // The first question is answered with no and the second with yes, and no event is raised. The
    // step must ask again once it watches, or it would wait for a change that had already
    // happened.
    network->upOnSecondAsk = true;
    loseSession();
    runtime.advance(0);
    EXPECT_EQ(raised.back(), "reconnect_complete");
}

TEST_F(ReconnectTest, AFailingStepAboveTheServerLayerCountsAsAFailedRun) {
    int runs = 0;
    // Replaces the factory mapped in the constructor. The lookup keeps succeeding, so each failure
    // here comes from a step after the sign-in.
    injector.remap<inject::CommandFactory>(InitUserStep::NAME)
        .toValue(std::make_shared<inject::CommandFactory>(
            [&runs](inject::Injector&) -> std::unique_ptr<inject::ICommand> {
                struct Failing final : inject::AsyncCommand {
                    void execute() override { dispatchComplete(false); }
                };
                // Counted when the factory is asked for the step, which happens once in each run.
                ++runs;
                return std::make_unique<Failing>();
            }));
    loseSession();
    runtime.advance(62'000);
    EXPECT_EQ(runs, 6);
    EXPECT_EQ(failed(), 6u);
    EXPECT_EQ(overlay.back(), "popups.error_view.error-");
    EXPECT_EQ(std::count(calls.log.begin(), calls.log.end(), "subscribe"), 0)
        << "private chat and friends only after a successful initialisation";
}

// Adds the popup opener, the table video service and started push listeners to a session that is
// already armed. The notices then show their effect on the connection, the triggers and the
// popups.
class SessionNoticeTest : public ReconnectTest {
public:
    struct Opened final : IPopupOpener {
        void openPopup(const std::string& viewClass, EventData data) override {
            views.push_back(viewClass);
            // Keeps the data of the latest popup alone, while views keeps the class names of all
            // of them in order.
            last = std::move(data);
        }
        std::vector<std::string> views;
        EventData last;
    };

    SessionNoticeTest() {
        injector.map<IPopupOpener>().toValue(popups);
        injector.map<ITableVideoService>().toValue(std::shared_ptr<Calls>(std::shared_ptr<Calls>(), &calls));
        for (const auto& l : {listener<IDestroySessionListener>(), listener<IGameBanListener>(),
                              listener<ITechnicalWorksListener>()}) {
            l->start();
        }
        // The mapping is gone after its first run, so a second event of this type would start no
        // command.
        commandMap.map(ServerEvent::DESTROY_SESSION).toCommand<DestroySessionCommand>().once();
    }
    // Looks the listener up by its interface and casts it to the common base, which has start().
    // The cast yields null if the mapped type does not derive from that base.
    template <class I>
    std::shared_ptr<SessionPushListener> listener() {
        return std::dynamic_pointer_cast<SessionPushListener>(injector.getInstance<I>());
    }
    // Feeds a message in where the broker would deliver it. The key picks the listener: here 29
    // ends the session, 3 is a ban and 31 announces technical works.
    void push(int key, const std::string& body) {
        provider("PokerUserProvider")->onMessage(testing::push(key), body, std::nullopt);
    }

    std::shared_ptr<Opened> popups = std::make_shared<Opened>();
};

TEST_F(SessionNoticeTest, ParallelLaunchDisconnectsWithLogoutOnceAndNeverReconnects) {
    listen(ServerEvent::DESTROY_SESSION);
    push(29, R"({"message":"elsewhere"})");
    EXPECT_TRUE(log->contains(LogLevel::Fatal, "Destroy session: "));
    EXPECT_EQ(calls.log, std::vector<std::string>{"destroyVideo"});
    // The server is told once when the session is ended on purpose, while a reconnect sends no
    // logout.
    EXPECT_EQ(sentCount("logout"), 1);
    EXPECT_FALSE(connection->connected);
    EXPECT_FALSE(network->watching);
    EXPECT_FALSE(armed());
    // The retry must be unmapped as well as the triggers, since either could bring the session
    // back.
    EXPECT_FALSE(commandMap.hasMapping<ServerReconnectCommand>(ApplicationEvent::TRY_TO_RECONNECT_AGAIN));
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "destroy_session"), 1);
    push(29, R"({"message":"again"})");
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "destroy_session"), 1)
        << "the listener stopped itself";
}

TEST_F(SessionNoticeTest, BanLeavesTheSeatKeepsTheConnectionAndOpensTheNotice) {
    push(3, R"({"banDate":"2027-01-02T10:00:00Z","banReasonTag":"spam","banReason":"ads"})");
    EXPECT_EQ(calls.log, std::vector<std::string>{"bannedForGame"});
    EXPECT_TRUE(connection->connected);
    // The connection stays up, but the triggers are taken off at once, so the loss dispatched
    // below goes unanswered.
    EXPECT_FALSE(armed());
    ASSERT_EQ(popups->views, std::vector<std::string>{"GameBanPopupView"});
    // The typed access gives null when the data is of another type, hence the check before it is
    // read.
    const auto* record = popups->last.get<UserGameBannedContract>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->banReasonTag, "spam");
    loseSession();
    EXPECT_TRUE(overlay.empty()) << "a loss after a ban starts no reconnect";
}

TEST_F(SessionNoticeTest, TechnicalWorksShowOneNoticePerConnection) {
    push(31, R"({"minutes":15})");
    // The listener stops after its first notice, so the repeated message opens nothing.
    push(31, R"({"minutes":15})");
    EXPECT_EQ(popups->views, std::vector<std::string>{"PopupTechnicalWorksView"});
    EXPECT_TRUE(connection->connected);
    EXPECT_TRUE(armed());
    // Starting twice must subscribe once. Otherwise the next push would open two popups and the
    // total would be three instead of two.
    listener<ITechnicalWorksListener>()->start();
    listener<ITechnicalWorksListener>()->start();
    push(31, R"({"minutes":5})");
    EXPECT_EQ(popups->views.size(), 2u) << "started again, and twice is once";
}

}  // namespace
}  // namespace qx::server
