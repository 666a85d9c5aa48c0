/*
 * Checks on fake sockets and a manual clock whether any of a list of servers answers. A round
 * opens a connection to each endpoint at once; the first one accepted ends it as reachable, while
 * refusals from all or silence up to the time limit end it as unreachable. Listeners hear of
 * changes only, and watching repeats the rounds. The remaining tests read the endpoints from the
 * properties and join the result to the desktop status manager, which reports a network state of
 * its own.
 */
#include <gtest/gtest.h>

#include "base/ApplicationProperties.h"
#include "device/Application.h"
#include "device/MobileStatusManagers.h"
#include "device/NetworkEvent.h"
#include "device/ServerReachability.h"
#include "platform/net/FakeTcpSocket.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::device {
namespace {

using Endpoint = ServerReachability::Endpoint;

class ReachabilityFixture : public ::testing::Test {
protected:
    // The three waits differ, so a step of the clock shows which one is at work: 1000 ms of
    // silence end a round, 500 more start the next after a failure, and 10000 start it after a
    // success.
    ServerReachability::Options options() {
        ServerReachability::Options o;
        o.attemptTimeoutMs = 1000;
        o.retryMs = 500;
        o.recheckMs = 10000;
        return o;
    }
    // The sockets of the round that runs now (the earlier rounds' are freed).
    net::FakeTcpSocket& socket(std::size_t indexInRound) {
        return *sockets.sockets().at(sockets.sockets().size() - endpoints.size() + indexInRound);
    }

    runtime::ManualRuntime rt;
    net::FakeTcpSocketFactory sockets;
    std::vector<Endpoint> endpoints{{"127.0.0.1", 5672}, {"127.0.0.1", 8765}};
    ServerReachability servers{rt, sockets, endpoints, options()};
    std::vector<bool> changes;
    // Declared last and so destroyed first, which ends the connection before the list it writes to
    // is gone.
    inject::ScopedConnection listening = servers.changed().connect([this](bool r) { changes.push_back(r); });
};

TEST_F(ReachabilityFixture, ARoundEndsAtTheFirstAnswerAndDropsEveryConnection) {
    servers.probe();
    ASSERT_EQ(sockets.sockets().size(), 2u);
    EXPECT_EQ(socket(0).port(), 5672);
    EXPECT_EQ(socket(1).port(), 8765);
    // One refusal does not end the round while the other endpoint may still answer.
    socket(0).refuseConnection();
    EXPECT_TRUE(servers.probing());
    socket(1).acceptConnection();
    EXPECT_FALSE(servers.probing());
    EXPECT_TRUE(servers.reachable());
    EXPECT_TRUE(socket(1).aborted());
    EXPECT_TRUE(socket(1).written().empty()) << "nothing is sent";
    EXPECT_EQ(changes, std::vector<bool>{true});
    rt.runPending();  // the sockets go on the next turn
    servers.probe();
    socket(0).acceptConnection();
    EXPECT_EQ(changes, std::vector<bool>{true}) << "no change, no notice";
}

TEST_F(ReachabilityFixture, RefusalsAndSilenceCountAsUnreachable) {
    servers.probe();
    socket(0).acceptConnection();
    rt.runPending();

    servers.probe();
    socket(0).refuseConnection();
    // A host that is not found counts like a refusal, and as the last open attempt it ends the
    // round.
    socket(1).fail({net::SocketErrorKind::HostNotFound, "no host"});
    EXPECT_FALSE(servers.reachable());
    rt.runPending();

    servers.probe();
    rt.advance(999);
    EXPECT_TRUE(servers.probing());
    rt.advance(1);
    EXPECT_FALSE(servers.probing()) << "the attempt time bounds a round";
    EXPECT_FALSE(servers.reachable());
    // The silent third round found the servers already unreachable, so it adds no second false.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ReachabilityFixture, WhileWatchedRoundsRepeatUntilTheServersAnswer) {
    servers.startWatching();
    rt.advance(1000);  // silence
    rt.advance(500);   // the retry
    ASSERT_TRUE(servers.probing());
    socket(1).acceptConnection();
    EXPECT_EQ(changes, std::vector<bool>{true});
    const std::size_t made = sockets.sockets().size();
    rt.advance(9999);
    EXPECT_EQ(sockets.sockets().size(), made) << "seldom once they answer";
    rt.advance(1);
    // 9999 + 1 ms reach the recheck time of 10000, and one round makes two sockets.
    EXPECT_EQ(sockets.sockets().size(), made + 2);
    servers.stopWatching();
    // Answers the round begun before the stop. That success must not schedule another, even over
    // six recheck times.
    socket(0).acceptConnection();
    rt.advance(60000);
    EXPECT_EQ(sockets.sockets().size(), made + 2);
}

TEST(ServerReachability, WithoutEndpointsNothingIsReachable) {
    runtime::ManualRuntime rt;
    net::FakeTcpSocketFactory sockets;
    ServerReachability none(rt, sockets, {});
    none.probe();
    EXPECT_FALSE(none.reachable());
    // No round is opened at all, so there is no time limit to wait for.
    EXPECT_TRUE(sockets.sockets().empty());
}

TEST(ServerReachability, EndpointsFromTheProperties) {
    const struct {
        const char* name;
        const char* properties;
        // The expected pairs, broker first. A URL without a port takes that of its scheme, 443 for
        // https and 80 for http, so h:80 from both properties is listed once. Port 99999 is above
        // 65535 and ftp is not accepted, which leaves that case empty.
        std::vector<std::pair<std::string, int>> endpoints;
    } cases[] = {
        {"broker and http",
         "serverPath = 127.0.0.1\nserverPort = 5672\nremoteService = http://127.0.0.1:8765/x/y\n",
         {{"127.0.0.1", 5672}, {"127.0.0.1", 8765}}},
        {"default ports",
         "serverPath = mq.example\nserverPort = 5672\nremoteService = https://api.example/q?x=1\n",
         {{"mq.example", 5672}, {"api.example", 443}}},
        {"same address once", "serverPath = h\nserverPort = 80\nremoteService = http://h/\n", {{"h", 80}}},
        {"bad port and scheme", "serverPath = h\nserverPort = 99999\nremoteService = ftp://h:21/\n", {}},
        {"nothing configured", "other = 1\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationProperties properties;
        properties.prepareConfigs(c.properties);
        std::vector<std::pair<std::string, int>> got;
        for (const auto& e : ServerReachability::fromProperties(properties)) {
            got.emplace_back(e.host, e.port);
        }
        EXPECT_EQ(got, c.endpoints);
    }
}

// A loopback-only machine: the start-up's wait ends when the servers answer.
TEST_F(ReachabilityFixture, TheDesktopManagerCountsAnsweringServersAsTheNetwork) {
    sdk::FakeNetworkInformation network;
    network.set({{"lo", true, true, "00:00:00:00:00:00"}}, false);
    sdk::RecordingUrlOpener urls;
    Application application(ApplicationDescriptor{"com.example.poker", "1.0.0"}, "");
    DevMobileStatusManager dev(network, urls, application, StoreSettings{}, &servers);
    ASSERT_TRUE(servers.probing()) << "the first round starts at once";
    socket(0).refuseConnection();
    socket(1).refuseConnection();
    EXPECT_FALSE(dev.isNetworkConnected());

    std::vector<bool> events;
    events::ScopedListener listener(dev, NetworkEvent::NETWORK_STATE_CHANGE, [&](events::Event& e) {
        events.push_back(static_cast<NetworkEvent&>(e).isConnected());
    });
    dev.subscribeOnNetworkState();
    // Subscribed twice, yet the answer below gives one event and the single unsubscribe at the end
    // stops the watching: subscriptions are not counted.
    dev.subscribeOnNetworkState();
    EXPECT_TRUE(servers.watching());
    socket(0).acceptConnection();
    EXPECT_TRUE(dev.isNetworkConnected());
    EXPECT_EQ(events, std::vector<bool>{true});

    // With a hardware interface up the servers change nothing.
    network.set({{"eth0", true, false, "52:54:00:12:34:56"}}, true);
    // The new interface is announced although the state was connected already, so a listener can
    // get true twice in a row.
    EXPECT_EQ(events, (std::vector<bool>{true, true}));
    // Reaches the recheck time, so a new round is open; its failure adds no event while eth0 is
    // up.
    rt.advance(10000);
    socket(0).refuseConnection();
    socket(1).refuseConnection();
    EXPECT_EQ(events.size(), 2u);

    dev.unsubscribeOnNetworkState();
    EXPECT_FALSE(servers.watching());
}

}  // namespace
}  // namespace qx::device
