/*
 * Runs the two session steps that find a reply queue name over HTTP and then open the broker
 * connection with it. A test sets up the fakes of the session fixture, starts a command, and then
 * moves manual time or raises a connection event to bring it to its end. The result is read from
 * the recorded outcome, the captured log and the fake connection's lists. The two steps share the
 * name kept in ServerAuthModel: the lookup stores it and the connect reads it, so a connect test
 * has to store one first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/StartupErrors.h"
#include "server/session/PrepareRemoteServiceCommand.h"
#include "server/session/ServerConnectCommand.h"
#include "server/session/SessionFixture.h"

namespace qx::server {
namespace {

using logging::LogLevel;
using testing::SessionFixture;

// An endpoint that never answers.
class SilentHttpClient final : public net::IHttpClient {
public:
    explicit SilentHttpClient(runtime::IRuntime& runtime) : runtime_(runtime) {}
    async::Promise<net::HttpResponse> get(const net::HttpRequest&) override {
        // The deferred stays in pending_ unsettled for as long as the client lives, so the promise
        // stays open and the command's own time-out has to end the lookup.
        pending_.emplace_back(runtime_);
        return pending_.back().promise();
    }

private:
    runtime::IRuntime& runtime_;
    std::vector<async::Deferred<net::HttpResponse>> pending_;
};

class LookupTest : public SessionFixture {};

TEST_F(LookupTest, AnswersDecideTheStepAndTheLogLine) {
    // One answer of the endpoint with what the step makes of it. The answer is either a response
    // or an error, and the kind of error decides the wording of the log line.
    struct Case {
        const char* name;
        net::FakeHttpClient::Answer answer;
        bool success;
        const char* line;  // an ERROR line that must be there, or the DEBUG line of success
    };
    const std::vector<Case> cases = {
        {"name with a line break kept", net::HttpResponse{200, {}, "reply.q.7\n"}, true,
         "complete, reply.q.7\n"},
        {"blank", net::HttpResponse{200, {}, "  \n "}, false, "reply queue is not valid. ReplyQueue:"},
        {"empty", net::HttpResponse{200, {}, ""}, false, "reply queue is not valid. ReplyQueue:"},
        {"error status", net::HttpResponse{503, {}, "reply.q"}, false,
         "get reply queue IOError: HTTP status 503"},
        {"refused", net::HttpError(net::HttpError::Kind::Network, "refused"), false,
         "get reply queue IOError: refused"},
        {"TLS", net::HttpError(net::HttpError::Kind::Security, "bad certificate"), false,
         "get reply queue security error: bad certificate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        // The fixture lives through the whole loop, so traces of the case before are cleared here.
        // The first case stores a queue name, and a prepared entry left over would make the size
        // check below see two.
        injector.getInstance<ServerAuthModel>()->setReplyQueue("");
        connection->prepared.clear();
        connection->droppedPrepared = 0;
        http->enqueue(c.answer);
        auto command = run<PrepareRemoteServiceCommand>();
        // The broker's handshake runs beside the lookup, and goes with a failed one.
        ASSERT_EQ(connection->prepared.size(), 1u);
        EXPECT_EQ(connection->prepared[0].host, "127.0.0.1");
        EXPECT_EQ(connection->prepared[0].port, 5999);
        EXPECT_EQ(connection->prepared[0].login, "poker-serv");
        EXPECT_EQ(connection->prepared[0].virtualHost, "poker");
        EXPECT_EQ(connection->prepared[0].heartbeatSeconds, 0);
        // Advancing by zero runs the turns already posted, which delivers the answer without
        // moving the clock towards the time-out.
        runtime.advance(0);
        ASSERT_TRUE(command->completed());
        EXPECT_EQ(connection->droppedPrepared, c.success ? 0 : 1);
        EXPECT_EQ(command->outcome->success, c.success);
        EXPECT_FALSE(command->outcome->error) << "the lookup fails without an error object";
        EXPECT_TRUE(log->contains(c.success ? LogLevel::Debug : LogLevel::Error, c.line));
        if (c.success) {
            // The name is stored as it came, line break included, although a reply of blanks and
            // line breaks alone is refused.
            EXPECT_EQ(injector.getInstance<ServerAuthModel>()->replyQueue(), "reply.q.7\n");
        } else {
            EXPECT_TRUE(
                log->contains(LogLevel::Error, "url: http://127.0.0.1:8765/queue?realm=LOCAL_MOBILE"));
        }
        // Moves past the time-out, so that a timer left from this case runs out here and not in
        // the middle of the next one.
        runtime.advance(PrepareRemoteServiceCommand::LOOKUP_TIME_OUT_MS);
    }
}

TEST_F(LookupTest, QueryCarriesTheSessionKeyOrNullAndNoLineShowsSecrets) {
    struct Case {
        AuthData auth;
        const char* sessionKey;
    };
    const std::vector<Case> cases = {
        {{"GUEST", "device-1", "", true, std::nullopt}, "null"},
        {{"OK_MOBILE", "ok-5", "ok-access-token", true, std::string("ok-session-secret")},
         "ok-session-secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.auth.realm);
        social->auth = c.auth;
        // A refused request is used because a failed lookup logs its URL, which is the line most
        // likely to show a key.
        http->enqueue(net::HttpError(net::HttpError::Kind::Network, "refused"));
        run<PrepareRemoteServiceCommand>();
        runtime.advance(0);
        // Requests pile up over the loop, so the last one belongs to this case.
        const net::HttpRequest& request = http->requests().back();
        const std::string url = net::FakeHttpClient::fullUrl(request);
        EXPECT_NE(url.find("realm=" + c.auth.realm), std::string::npos) << url;
        EXPECT_NE(url.find("socialId=" + c.auth.socialId), std::string::npos) << url;
        // Without a session key the query still carries the parameter, with the word null as its
        // value.
        EXPECT_NE(url.find(std::string("sessionKey=") + c.sessionKey), std::string::npos) << url;
        for (const auto& entry : log->entries()) {
            // An empty key has to be skipped: searching a text for an empty string finds it at
            // position 0, so the check would fail on any line.
            if (!c.auth.authKey.empty()) {
                EXPECT_EQ(entry.text.find(c.auth.authKey), std::string::npos) << entry.text;
            }
            if (c.auth.sessionKey) {
                EXPECT_EQ(entry.text.find(*c.auth.sessionKey), std::string::npos) << entry.text;
            }
        }
    }
}

TEST_F(LookupTest, NoAnswerWithinTenSecondsIsAnIOError) {
    // The binding is replaced before the run, because run instantiates the command at once with
    // what the injector holds then.
    injector.remap<net::IHttpClient>().toValue(std::make_shared<SilentHttpClient>(runtime));
    auto command = run<PrepareRemoteServiceCommand>();
    // Stops one millisecond short of the limit to show that the step is still waiting; the next
    // millisecond reaches the limit.
    runtime.advance(PrepareRemoteServiceCommand::LOOKUP_TIME_OUT_MS - 1);
    EXPECT_FALSE(command->completed());
    runtime.advance(1);
    // Gives a turn to work that the time-out itself posted.
    runtime.advance(0);
    ASSERT_TRUE(command->completed());
    EXPECT_FALSE(command->outcome->success);
    EXPECT_TRUE(log->contains(LogLevel::Error, "get reply queue IOError: "));
}

TEST_F(LookupTest, ALookupWhileConnectedPreparesNoSecondConnection) {
    // Sets the flag directly, with no event raised, so isConnected() is true when the command
    // starts. The lookup itself still runs to its end.
    connection->connected = true;
    http->enqueue(net::HttpResponse{200, {}, "reply.q"});
    auto command = run<PrepareRemoteServiceCommand>();
    runtime.advance(0);
    ASSERT_TRUE(command->completed());
    EXPECT_TRUE(connection->prepared.empty());
}

class ConnectTest : public SessionFixture {
protected:
    // Stores a usable name and starts the connect step. The fake does not open by itself here, so
    // a normal attempt stays pending until the test raises an event.
    std::shared_ptr<Ran> start() {
        injector.getInstance<ServerAuthModel>()->setReplyQueue("reply.q");
        return run<ServerConnectCommand>();
    }
};

TEST_F(ConnectTest, ConnectedRegistersTheSevenProvidersOnceAndSetsTheHeaders) {
    auto first = start();
    EXPECT_EQ(connection->lastQueue, "reply.q");
    EXPECT_EQ(connection->lastParameters.host, "127.0.0.1");
    EXPECT_EQ(connection->lastParameters.port, 5999);
    EXPECT_EQ(connection->lastParameters.login, "poker-serv");
    EXPECT_EQ(connection->lastParameters.password, "pw");
    EXPECT_EQ(connection->lastParameters.virtualHost, "poker");
    EXPECT_EQ(connection->lastParameters.heartbeatSeconds, 0);
    EXPECT_EQ(connection->timeOutSeconds, 5);
    // The event is handled within this call, so the command is complete without a turn of the
    // runtime.
    connection->open();
    ASSERT_TRUE(first->completed());
    EXPECT_TRUE(first->success());
    const std::vector<std::string> order = {"AuthProvider",      "GameProvider", "UserProvider",
                                            "PokerUserProvider", "ChatProvider", "BillingProvider",
                                            "MediaProvider"};
    EXPECT_EQ(connection->registered, order);
    // The header carries the realm and not the network type: the social fake answers LOCAL_MOBILE
    // for the first and LOCAL for the second.
    EXPECT_EQ(connection->sendHeaders().getText("social_net_type"), "LOCAL_MOBILE");
    EXPECT_EQ(connection->sendHeaders().getText("magic_prop"), "K7QX2M9RB4TZ8WN3P");

    injector.getInstance<RemoteService>()->disconnect();
    EXPECT_EQ(injector.getInstance<ServerAuthModel>()->replyQueue(), "") << "a disconnect clears the session";
    auto second = start();
    connection->open();
    EXPECT_TRUE(second->success());
    // The fake appends a name at each addProvider call, so registering again on the second connect
    // would leave fourteen names in place of seven.
    EXPECT_EQ(connection->registered, order) << "a reconnect registers nothing twice";
    EXPECT_EQ(connection->sendHeaders().getText("social_net_type"), "LOCAL_MOBILE");
}

TEST_F(ConnectTest, EveryFailureIsServerErrorOne) {
    struct Case {
        const char* name;
        // The first function runs ahead of the command, the second once it has been started.
        // Either may be empty and is then skipped.
        std::function<void(testing::FakeConnectionService&, testing::FakeSocialService&)> before, after;
        // An empty text means that this case checks no ERROR line.
        const char* line;
    };
    // The cases end the step in different ways. Three raise an event while it waits, one finds the
    // connection already up and completes within start(), and one gets an open broker but has no
    // signed-in social network. The 5 in the time-out line is the number of seconds set on the
    // connection.
    const std::vector<Case> cases = {
        {"error",
         {},
         [](auto& c, auto&) { c.raise(ConnectionEvent::CONNECTION_ERROR); },
         "connection error: "},
        {"time-out",
         {},
         [](auto& c, auto&) { c.raise(ConnectionEvent::CONNECTION_TIME_OUT); },
         "connection time out: 5"},
        {"close", {}, [](auto& c, auto&) { c.raise(ConnectionEvent::CONNECTION_CLOSE); }, "connection close"},
        {"already connected", [](auto& c, auto&) { c.connected = true; }, {}, ""},
        {"not signed in", [](auto&, auto& s) { s.authorized = false; }, [](auto& c, auto&) { c.open(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two of the cases leave the connection marked as connected, which would make a following
        // attempt fail for the wrong reason.
        connection->connected = false;
        social->authorized = true;
        log->clear();
        if (c.before) {
            c.before(*connection, *social);
        }
        auto command = start();
        if (c.after) {
            c.after(*connection, *social);
        }
        ASSERT_TRUE(command->completed());
        EXPECT_FALSE(command->outcome->success);
        EXPECT_EQ(errorIdOf(*command), ServerError::SERVER_CONNECT);
        if (*c.line != '\0') {
            EXPECT_TRUE(log->contains(LogLevel::Error, c.line));
        }
        // A failed step must take its listeners off the connection, or a later event would still
        // reach it.
        EXPECT_FALSE(injector.getInstance<RemoteService>()->listening());
    }
    // The log is cleared at the start of each case, so this line comes from the last one: the
    // broker did accept, and the step failed afterwards.
    EXPECT_TRUE(log->contains(LogLevel::Info, "connected"));
    EXPECT_TRUE(connection->registered.empty()) << "no providers without a signed-in network";
}

TEST_F(ConnectTest, AlreadyConnectedLogsFatal) {
    connection->connected = true;
    auto command = start();
    // The outcome is read without advancing time, since the refusal completes the command within
    // start().
    EXPECT_FALSE(command->outcome->success);
    EXPECT_TRUE(log->contains(LogLevel::Fatal, "Already connected, logs: "));
}

TEST_F(ConnectTest, NoQueueNameFailsTheStep) {
    // The name is a single blank, and the two spaces at the end of the expected line are the
    // separator and that blank. The command is run directly because start() would overwrite the
    // name.
    injector.getInstance<ServerAuthModel>()->setReplyQueue(" ");
    auto command = run<ServerConnectCommand>();
    ASSERT_TRUE(command->completed());
    EXPECT_EQ(errorIdOf(*command), ServerError::SERVER_CONNECT);
    EXPECT_TRUE(log->contains(LogLevel::Error, "Invalid replyQueue:  "));
    // The name is checked before the connection is touched, so no attempt is counted.
    EXPECT_EQ(connection->connects, 0);
}

TEST_F(ConnectTest, ALateOpenAfterTheFailureRegistersNothing) {
    auto command = start();
    connection->raise(ConnectionEvent::CONNECTION_TIME_OUT);
    EXPECT_FALSE(command->outcome->success);
    // The broker may still accept after the step has given up. Neither providers nor headers may
    // be set up for a session that was already reported as failed.
    connection->open();
    EXPECT_TRUE(connection->registered.empty());
    EXPECT_FALSE(connection->sendHeaders().has("magic_prop"));
}

}  // namespace
}  // namespace qx::server
